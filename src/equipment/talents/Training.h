#pragma once

#include <optional>
#include <string>

namespace game {

struct Data_TalentAcountRow;

/// The rules of buying talent levels.
namespace Training {

/// The price of the next level; null after the last.
const Data_TalentAcountRow* NextCost();
/// The talent that the next purchase raises: the first few are fixed, the rest drawn. Nothing if none can rise.
std::optional<int> ChooseTalent();

/// A talent's value at a level, if it has that level.
std::optional<float> TalentValue(int talent, int lv);
/// The sentence that tells what a talent does with that value.
std::string Describe(int talent, float value);

// What the badges point at.
bool CanAffordTalent();
bool IsEnhancementOpen();
bool CanAffordEnhancement();

} // namespace Training

} // namespace game
