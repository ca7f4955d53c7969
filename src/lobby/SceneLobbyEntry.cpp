/*
 * Takes the player into the lobby: behind an opaque curtain it rebuilds the account records and
 * the scene, then fades the curtain and walks through what is waiting for the player. coEnter is
 * the one sequence, and it awaits its steps in order: an unfinished battle, a new chapter, the
 * last battle's coins, then the offers. These steps read stored state and pass quickly when it
 * holds nothing for them.
 */
#include "lobby/SceneLobby.h"

#include "account/Account.h"
#include "account/CDBBattle.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/GameManager.h"
#include "account/Record.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/missions/MissionManager.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/audio/Sound.h"
#include "app/navigation/PanelLobby.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "lobby/ChristmasTreeController.h"
#include "lobby/chapters/PanelChapter.h"
#include "lobby/chapters/UIPopupNewAbility.h"
#include "lobby/stages/UIPopupLobbyBattleReward.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"
#include "online/Request.h"
#include "online/SyncManager.h"
#include "online/legacy/LoginManager.h"
#include "services/Services.h"
#include "services/storefront/StoreFront.h"
#include "shop/PanelLobbyShop.h"
#include "shop/events/UIPopupAttendanceEvent.h"
#include "shop/events/UIPopupWantedInfo.h"
#include "shop/special/UIPopupSpecialPackage.h"
#include "shop/special/UIPopupSpecialPackageDetail.h"
#include "stage/effects/EffectManager.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr float kCurtainSeconds = 1;
constexpr float kCoinFlightSeconds = 1, kCoinCountSeconds = 0.5f;
constexpr float kReviewDelaySeconds = 1.5f;
/// The store is asked for a review when one of these opens.
constexpr std::array kReviewChapters{2, 4};

// Await this right after opening the popup. It checks before it waits, so it ends at once if the
// popup is not active, and otherwise in the first frame that finds it closed.
template <class Popup>
Task coWhileShown() {
    while (PopupManager::IsActive<Popup>()) co_await Wait::Frame();
}

/// Those that came with the clear of the chapter before.
UIPopupNewAbility::Params AbilitiesOpenedWith(int chapter) {
    UIPopupNewAbility::Params opened;
    for (const Data_AbilityRow& ability : TableManager::_DATA_ABILITY()) {
        // m_UnlockLv serves as a chapter key here, and that chapter's m_LinkChapter is compared
        // with the new one. If chapter 2 links to 3, an ability with m_UnlockLv 2 is listed for
        // chapter 3.
        const Data_ChapterRow* cleared = TableManager::_DATA_CHAPTER().GetRow(ability.m_UnlockLv);
        if (cleared && cleared->m_LinkChapter == chapter) opened.list.push_back(&ability);
    }
    return opened;
}

// Needs both the event's table row and a successful Load, or the lobby stays undecorated. The
// controller is optional: a decoration without one is just placed.
void PlaceDecoration(Ref<Object> anchor) {
    const Data_EventRow* row = TableManager::_DATA_EVENT().GetRow(CDBEvent::kChristmas);
    if (!row || !CDBEvent::Load(CDBEvent::kChristmas)) return;
    const Ref<Object> decoration = Template<>(row->m_LobbyObject).Instantiate(anchor);
    if (const auto tree = decoration->GetComponent<ChristmasTreeController>()) tree->Set(*row);
}

} // namespace

Date SceneLobby::DateFirstStart() {
    return GameManager::ACCOUNT::DateFirstStart();
}

Task SceneLobby::coEnter() {
    while (ServiceManager::Instance().isConnecting || LoginManager::Instance().isConnecting) co_await Wait::Frame();

    Time::SetScale(1);
    fadeCanvas->SetAlpha(1);
    // The curtain keeps blocking until OnFinishedUIAlpha finds its alpha at exactly 0, so the
    // lobby cannot be pressed while it is being rebuilt.
    fadeCanvas->SetBlocks(true);
    PopupManager::HideAll();
    PanelManager::Instance().ClearPanel();
    PanelManager::Instance().AddPanelRange(panelObject->GetComponentsInChildren<PanelLobby>(Search::All));
    GameManager::ACCOUNT::KeepFirstStart();
    // The records come before the models, because the models are chosen from the equipped items in
    // CDBItem.
    BuildRecords();
    PanelLobbyShop::Find()->UpdateShopInfo();
    CreateCharacter();
    UpdateWeapon();
    UpdatePet();
    WireMenu();
    GameManager::PlayBGM("Bgm_lobby");
    EffectManager::GC();

    co_await Wait::Seconds(kCurtainSeconds);
    fadeCanvas->GetComponent<TweenAlpha>()->Replay();
    // Started but not awaited: it loops without end, so awaiting it would hold up the entry here
    // for good.
    StartTask(coUpdateMainCharacterAinm());
    co_await coAskToContinue();
    PanelManager::Instance().ChangePanel(PanelManager::Instance().PannelLobbyStart(), true);
    co_await coCheckNewChapterOpen();
    tutorial->StartTutorial();
    co_await coUpdateCoinResult();
    GameManager::RECORD::ClearLocalList();
    EffectManager::GC();

    co_await coShowOffers();
    if (NetworkBase::isConnect() && !NetworkBase::Get().isCheckPushData) Request::GetPushData();
    UpdateMainUI();
    SyncManager::Instance().StartUpdate();
    PlaceDecoration(trXmasTree);
    if (!CDBWanted::isLock() && !CDBWanted::isInfo()) PopupManager::ActivePopup<UIPopupWantedInfo>();
    m_entered = true;
}

// Quests are built only with a connection, and the wanted records only when they are not locked.
// The rest is rebuilt on each entry.
void SceneLobby::BuildRecords() {
    if (NetworkBase::isConnect()) QuestManager::Build();
    CDBMail::Build(true);
    GameManager::ClearData();
    AbilityManager::ClearData();
    CDBItem::Build(true);
    CDBItem::LoadLuckyBags();
    MissionManager::Build();
    CDBCharEnhance::Init();
    if (!CDBWanted::isLock()) CDBWanted::Build(true);
}

void SceneLobby::OnFinishedUIAlpha() {
    fadeCanvas->SetBlocks(fadeCanvas->Alpha() != 0);
}

Task SceneLobby::coAskToContinue() {
    if (!CDBBattle::Current().isBattle) co_return;
    // The callback gets both answers, so a refusal reaches ContinueBattle too.
    UIPopupMessage::ShowYN(STR::TXT_MESSAGE_CONTINUE_BATTLE_TITLE(), STR::TXT_MESSAGE_CONTINUE_BATTLE_TEXT(),
                           [](bool yes) { BattleManager::ContinueBattle(yes); });
    co_await coWhileShown<UIPopupMessage>();
}

Task SceneLobby::coCheckNewChapterOpen() {
    const int newChapter = GameManager::CHAPTER::NewChapter();
    if (!TableManager::_DATA_CHAPTER().GetRow(newChapter)) {
        co_await Wait::Frame();
        co_return;
    }
    // Mode and chapter are stored before the panel changes, because PanelChapter draws what
    // Selection holds.
    Selection::SetIsHard(false);
    Selection::SetSelectChapter(newChapter);
    PanelManager::Instance().ChangePanel(PANEL::CHAPTER);
    PanelManager::Instance().GetPanel<PanelChapter>()->UpdateChapter();

    if (const auto unlocked = AbilitiesOpenedWith(newChapter); !unlocked.list.empty()) {
        PopupManager::ActivePopup<UIPopupNewAbility>(unlocked);
        co_await coWhileShown<UIPopupNewAbility>();
    }
    UIPopupMessage::ShowOK(STR::TXT_NEW_CHAPTER());
    co_await coWhileShown<UIPopupMessage>();
    // Names the chapter before the new one: when chapter 3 opens, the text gets 2.
    UIPopupMessage::ShowOK(Format(STR::TXT_HARD_OPEN(), newChapter - 1));
    co_await coWhileShown<UIPopupMessage>();

    if (std::ranges::count(kReviewChapters, newChapter) == 0) co_return;
    co_await Wait::Seconds(kReviewDelaySeconds);
    services::Services::Get().storeFront->RequestReview([](bool allowed) {
        if (allowed) services::Services::Get().storeFront->LaunchReview({});
    });
}

Task SceneLobby::coUpdateCoinResult() {
    const int coins = GameManager::ACCOUNT::LastBattleCoin();
    if (coins > 0) {
        co_await Wait::Seconds(kCurtainSeconds);
        PopupManager::ActivePopup<UIPopupLobbyBattleReward>();
        co_await Wait::Seconds(kCoinFlightSeconds);
        // Counts down the coins held back, which the top bar subtracts from the total, so its
        // figure climbs to the full sum. With 100 coins, a share of 0.25 still holds back 75. The
        // loop may stop short of zero, so the value is set to 0 once more at the end.
        for (float share = 0; share < 1; share += Time::Delta() / kCoinCountSeconds) {
            GameManager::ACCOUNT::SetLastBattleCoin(Math::ToInt(coins * (1.0 - share)));
            co_await Wait::Frame();
        }
    }
    co_await Wait::Frame();
    GameManager::ACCOUNT::SetLastBattleCoin(0);
}

Task SceneLobby::coShowOffers() {
    // No offers while a tutorial is running or before the EQUIP_COMPOSE step is complete.
    if (tutorial->IsProceeding() || !tutorial->IsCompleteAt(SceneLobbyTutorials::eSTEP::EQUIP_COMPOSE)) co_return;
    if (!UIPopupAttendanceEvent::isShowToday() && CDBAttendance::Load() && CDBAttendance::IsAvailable()) {
        PopupManager::ActivePopup<UIPopupAttendanceEvent>();
        co_await coWhileShown<UIPopupAttendanceEvent>();
    }
    if (!NetworkBase::isConnect()) co_return;
    // An active package shuts out the general offer even when it is not available itself, and then
    // nothing opens. Neither popup is awaited, so coEnter goes on while it is open.
    if (CDBSpecialPackage::IsActive()) {
        if (CDBSpecialPackage::IsAvailable()) PopupManager::ActivePopup<UIPopupSpecialPackageDetail>();
    } else if (UIPopupSpecialPackage::isAvailable()) {
        PopupManager::ActivePopup<UIPopupSpecialPackage>();
    }
}

} // namespace game
