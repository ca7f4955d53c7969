#include "app/Prelude.h"
#include "engine/content/Register.h"

namespace game {
namespace {

// A switch through which a scene or a template sets something off. Only content names it.

/// Shows some objects and then hides others, once, as it wakes.
class ActiveSceneObjects final : public Component {
    COMPONENT(ActiveSceneObjects, Component);

protected:
    void OnWake() override {
        for (const Ref<Object>& shown : ActiveLists) shown->SetActive(true);
        for (const Ref<Object>& hidden : UnActiveLists) hidden->SetActive(false);
    }

private:
    std::vector<Ref<Object>> ActiveLists, UnActiveLists;
};

REGISTER(ActiveSceneObjects, ActiveLists, UnActiveLists);

} // namespace
} // namespace game
