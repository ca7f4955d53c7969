#pragma once

#include "battle/drops/IngameDropObject.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
} // namespace engine

namespace game {

/// Shows an item that the run's record holds already.
class DropItem final : public IngameDropObject {
    COMPONENT(DropItem, IngameDropObject);

public:
    void Set(const Data_ItemRow* row) override;
    void SetName(std::string text);

protected:
    void OnDeactivated() override { StopDropEffect(); }
    void OnItemGet() override;

private:
    OptionalRef<TextRenderer> txtName;
    OptionalRef<SpriteRenderer> icon;
};

} // namespace game
