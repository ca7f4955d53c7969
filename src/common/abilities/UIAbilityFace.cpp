/*
 * Shows an ability's picture and frame, and writes its texts into those labels the layout has. The
 * full view starts from the picture-only view, which empties the texts, so nothing of an ability
 * shown before remains.
 */
#include "common/abilities/UIAbilityFace.h"

#include "app/EngineExtensions.h"
#include "common/abilities/AbilityDraw.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr int kFamilySize = 100;

// Skips a label that the layout leaves out.
void Write(Ref<Label> label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

REGISTER(UIAbilityFace, image, frame, textName, textInfo, textLevel, frames);

void UIAbilityFace::ShowPictureOnly(const Data_AbilityRow& row) {
    SetTexture(image, row.m_Icon);
    // Number 250 gives frame 2. With three frames, 950 would give 9 and is held to 2. The list
    // must not be empty, or the lookup throws.
    frame->SetStyle(frames.at(std::min<size_t>(row.m_UniqueIndex / kFamilySize, frames.size() - 1)));
    for (const Ref<Label> label : {textName, textInfo, textLevel}) Write(label, "");
}

void UIAbilityFace::Show(const Data_AbilityRow& row) {
    ShowPictureOnly(row);
    const eABILITY_TYPE type = TypeOf(row);
    Write(textName, AbilityManager::GetAbilityName(type));
    Write(textInfo, AbilityManager::GetAbilityComment(type));
    // Abilities with this unlock level show no level; their label stays empty from the call above.
    if (row.m_UnlockLv != AbilityManager::HEAL_ZONE_UNLOCK_HEAL)
        Write(textLevel,
              Format(STR::To("TXT_LEVEL_OF_MAX"), AbilityManager::GetLv(type), AbilityManager::GetMaxLevel(type)));
}

float UIAbilityFace::PictureAlpha() const {
    return image->Alpha();
}

} // namespace game
