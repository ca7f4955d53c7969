/*
 * Runs the level-up choice from the draw to the return to battle. OnShow draws the cards and
 * starts a spin of decoy pictures that ends on the real ones; a pick then stops the spin and moves
 * the mileage bar. From there the popup either hides or, with the bar full, waits for the button
 * that leads to the free pick. A re-roll simply runs OnShow again, so everything OnShow sets up
 * must be fit for a popup that is already open.
 */
#include "battleui/abilities/UIPopupLvup.h"

#include "account/Account.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battleui/abilities/UIPopupSkillMileage.h"
#include "common/abilities/AbilityDraw.h"
#include "common/abilities/UIAbilityFace.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/AnalyticsManager.h"
#include "online/ads/RewardedAdService.h"
#include "online/ads/SDKManager.h"
#include "shop/ruby/UIPopupNotEnoughRuby.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

/// A card's picture is swapped while it is this faint, and the draw is shown this far into the card's animation.
constexpr float kFadedAlpha = 0.1f, kRevealTime = 0.6f;
// Shared by EventPress, which opens the description after this long, and OnClickButton, which then
// ignores the release.
constexpr float kHoldSeconds = 1;
constexpr float kMileageSeconds = 0.17f, kLingerSeconds = 0.4f;

} // namespace

REGISTER(UIPopupLvup, goAbilityInfo, goSkillMileage, goMileageEnable, goMileageDisable, goReset, goResetCash,
         txtHoldOnText, txtAbilityName, txtAbilityInfo, txtResetCash, txtResetRemainCount, slider, btnSelect, btnReset,
         btnResetCash);

void UIPopupLvup::OnStart() {
    for (size_t i = 0; i < buttons.size(); ++i) SetEventOnClick(buttons[i], [this, i] { OnClickButton(i); });
    SetEventOnClick(btnSelect, this, &UIPopupLvup::SelectSkill);
    SetEventOnClick(btnResetCash, this, &UIPopupLvup::EventClickCash);
    SetEventOnClick(btnReset, this, &UIPopupLvup::EventClickAds);
}

void UIPopupLvup::OnShow(const IParams*) {
    // On a re-roll the spin of the previous draw may still be running, and it would go on changing
    // the same cards.
    StopAllTasks();
    RewardedAdService::Instance().ShowBanner(AdPosition::Bottom, true);
    RunRecord::Run().m_isMisisonCount = false;
    const AbilityRows candidates = LevelUpCandidates();
    Offer(DrawAbilities(candidates, MAX_SKILL));
    // With fewer than three abilities to offer, the level-up is passed over, and OnHide lets the
    // battle go on.
    if (Offered().size() < MAX_SKILL) return Hide();

    // Both re-roll buttons go off with each draw. UpdateCashReset or UpdateReset must therefore
    // come after showing, and a re-roll, which passes through here too, does not bring its button
    // back.
    for (const Ref<Object> part : {goMileageEnable, goAbilityInfo, goReset, goResetCash}) part->SetActive(false);
    for (const Ref<Object> part : {goSkillMileage, goMileageDisable}) part->SetActive(true);
    btnSelect->SetInteractable(false);
    slider->SetValue(static_cast<float>(RunRecord::BattleData().mileagePoint) / MileageCount);
    txtComment->SetText(STR::TXT_UI_LEVELUP_POPUP_SELECT_ABILITY());
    txtHoldOnText->SetText(STR::TXT_UI_LEVELUP_POPUP_HOLD_ON());
    m_pressTime = 0;

    GameManager::PlayFX("Eff_stage_levelup");
    if (RunRecord::IsSurvival()) Time::SetScale(0);
    StartTask(coReveal(candidates));
}

void UIPopupLvup::OnHide() {
    // When the free pick has taken over, the battle must stay held; that popup resumes it when it
    // hides in turn.
    if (PopupManager::IsActive<UIPopupSkillMileage>()) return;
    UIPopupSkillMileage::ResumeBattle();
}

// The list is taken by value because the task runs on over many frames, long after the local list
// in OnShow is gone.
Task UIPopupLvup::coReveal(AbilityRows candidates) {
    // Steps through the candidates, so that a spin takes nothing from the game's draws.
    constexpr size_t kStride = 5;
    // With 7 candidates, the first three decoys are those at 5 % 7 = 5, 10 % 7 = 3 and 15 % 7 = 1.
    size_t next = 0;
    const auto showDecoy = [&](Ref<Button> card) {
        next += kStride;
        card->GetComponent<UIAbilityFace>()->ShowPictureOnly(*candidates[next % candidates.size()]);
    };
    const auto isFaded = [](Ref<Button> card) {
        return card->GetComponent<UIAbilityFace>()->PictureAlpha() <= kFadedAlpha;
    };
    const auto isDue = [](Ref<Button> card) { return card->GetComponent<Animator>()->NormalizedTime() >= kRevealTime; };

    std::ranges::for_each(buttons, showDecoy);
    for (bool wasFaded = false; !std::ranges::all_of(buttons, isDue);) {
        const bool faded = std::ranges::all_of(buttons, isFaded);
        // The cards stay faint for several frames, so the pictures are swapped only on the frame
        // in which they all become so: once for each fade.
        if (faded && !wasFaded) std::ranges::for_each(buttons, showDecoy);
        wasFaded = faded;
        co_await Wait::Frame();
    }
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->GetComponent<UIAbilityFace>()->Show(*Offered()[i]);
}

void UIPopupLvup::OnFrame() {
    const auto held = std::ranges::find_if(buttons, [](Ref<Button> card) { return card->IsPressed(); });
    if (held != buttons.end()) {
        EventPress(held - buttons.begin());
    } else {
        // Short presses must not add up to a hold.
        m_pressTime = 0;
    }
    // The total can change while the popup is open, so it is looked at every frame; ShowRubies
    // returns early while it is the same.
    if (goResetCash->ActiveSelf()) ShowRubies();
}

void UIPopupLvup::EventPress(size_t idx) {
    m_pressTime += Time::UnscaledDelta();
    // Past the threshold this goes on each frame until release, writing the same texts again. Once
    // a card is taken, no description opens.
    if (m_pressTime < kHoldSeconds || IsSelect()) return;
    const eABILITY_TYPE type = TypeOf(*Offered().at(idx));
    goAbilityInfo->SetActive(true);
    txtAbilityName->SetText(AbilityManager::GetAbilityName(type));
    txtAbilityInfo->SetText(AbilityManager::GetAbilityComment(type));
    txtHoldOnText->SetText("");
}

void UIPopupLvup::OnClickButton(size_t n) {
    // A press of a second or more was for reading, so it picks nothing: a tap of 0.4 s takes the
    // card, a hold of 1.2 s does not. The time is cleared either way, and Take is not even tried
    // after a hold.
    if (std::exchange(m_pressTime, 0) >= kHoldSeconds || !Take(n)) return;
    StopAllTasks();
    StartTask(coMileage());
}

Task UIPopupLvup::coMileage() {
    for (const Ref<Object> part : {goAbilityInfo, goReset, goResetCash}) part->SetActive(false);
    int& mileagePoint = RunRecord::BattleData().mileagePoint;
    // The new count is stored before the first wait, while the bar runs from the old one. At 4
    // points, before is 4, the stored count wraps to 0, and the bar still moves from 4/5 up to
    // 5/5.
    const int before = std::exchange(mileagePoint, (mileagePoint + 1) % MileageCount);
    for (float share = 0; share < 1;) {
        // Capped so that the last step lands exactly on the new mark however long the frame was.
        share = std::min(share + Time::UnscaledDelta() / kMileageSeconds, 1.0f);
        slider->SetValue((before + share) / MileageCount);
        co_await Wait::Frame();
    }
    co_await Wait::RealSeconds(kLingerSeconds);

    // Only the fifth point, with before at 4, gets past this line; the popup then stays open until
    // SelectSkill.
    if (before + 1 < MileageCount) co_return Hide();
    goMileageEnable->SetActive(true);
    goMileageDisable->SetActive(false);
    btnSelect->SetInteractable(true);
}

void UIPopupLvup::SelectSkill() {
    // The order matters: OnHide looks for the active mileage popup, and without it would resume
    // the battle at once.
    PopupManager::ActivePopup<UIPopupSkillMileage>();
    Hide();
}

void UIPopupLvup::UpdateCashReset() {
    // If the table has no such row, the price keeps its earlier value.
    if (const auto* price = TableManager::_DATA_SHOP_ABILITY().GetRow(1)) requireCash = price->m_Value;
    goResetCash->SetActive(true);
    // Forgetting the total makes ShowRubies write its texts even when the ruby count has not
    // changed, since the price may have.
    m_curTotalCash.reset();
    ShowRubies();
}

void UIPopupLvup::ShowRubies() {
    const int rubies = GameManager::ACCOUNT::CashTotal();
    // Stores the new total and compares the old one in a single step. An empty optional equals no
    // number, so the first call after a reset always writes.
    if (std::exchange(m_curTotalCash, rubies) == rubies) return;
    // This is only the look; a click without enough rubies is answered in EventClickCash.
    btnResetCash->SetStyle(Style::Named(rubies < requireCash ? "disabled" : "neutral"));
    txtResetCash->SetText(Format("{0}  {1}", requireCash, STR::TXT_SKILL_RESET()));
    txtResetRemainCount->SetText(Format(STR::TXT_NAMED_VALUE(), STR::TXT_CASH_REMAINING(), rubies));
}

void UIPopupLvup::EventClickCash() {
    if (IsSelect()) return;
    // The price is taken before the new draw, and a failed payment leaves the present cards as
    // they are.
    if (!GameManager::ACCOUNT::UseCash(requireCash)) return UIPopupNotEnoughRuby::Ask([this] { ShowRubies(); });
    AnalyticsManager::SendCustom("reset_ab", "count", 1);
    OnShow(nullptr);
}

void UIPopupLvup::UpdateReset() {
    goReset->SetActive(true);
}

void UIPopupLvup::EventClickAds() {
    // The ad's answer comes later, when the popup may be gone, hidden or already picked from.
    // Hence the Ref instead of a bare this, and a new draw only if the reward was earned and the
    // choice is still open.
    const auto reroll = [self = Ref(this)](bool earned) {
        if (!earned || !self || !self->IsShow() || self->IsSelect()) return;
        self->OnShow(nullptr);
        AnalyticsManager::SendTotalEvent("ads", "ads_ability_reset", 1);
    };
    SDKManager::AdsEvent(reroll, eADsType::PLAY_RESET_ABILITY);
}

} // namespace game
