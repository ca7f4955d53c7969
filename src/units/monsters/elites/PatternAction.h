#pragma once

#include "engine/graph/TreeNode.h"

namespace game {

/// The base of the nodes that choose the shape of a monster's next volleys. They take no time, and fail on a monster of
/// another class.
template <class Monster>
class PatternAction : public engine::TreeAction {
protected:
    virtual void Apply(Monster& monster) const = 0;

private:
    void OnStart() final {
        const engine::Ref<Monster> monster = GetComponent<Monster>();
        if (monster) Apply(*monster);
        Finish(static_cast<bool>(monster));
    }
};

} // namespace game
