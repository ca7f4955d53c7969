/*
 * Runs the game's requests against a backend, in the data folder or in a process of its own, and
 * checks what the account, the mailbox, the held gifts and the stored records look like
 * afterwards. A test sends requests and then lets replies and frames go by with `Settle` or
 * `RunSeconds`, as answers take effect in a frame. Another device is played by a restart with an
 * emptied store or another data folder. For whole accounts, `Fills` pairs a writer with a reader
 * for each synced kind, and `Shape` reduces uploaded records to their form.
 */
#include "online/Request.h"

#include <fstream>

#include "account/Account.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/DailyLimits.h"
#include "account/Energy.h"
#include "account/PointOfChurn.h"
#include "account/Selection.h"
#include "account/ShopRecords.h"
#include "account/Talent.h"
#include "account/TutorialRecord.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "account/missions/CDBMission.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/CDBQuest.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/navigation/SceneLoadManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"
#include "engine/platform/Settings.h"
#include "engine/store/Store.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "online/LoopRequest.h"
#include "online/PushGifts.h"
#include "online/SyncManager.h"
#include "online/SyncedRecords.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/backend/server/PlayerDatabase.h"
#include "services/backend/server/Tickets.h"
#include "services/signin/LocalSignIn.h"
#include "shop/Till.h"
#include "support/BackendProcess.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace game {
namespace {

using namespace GameManager;
using namespace services;

class RequestTest : public EngineTest {
protected:
    RequestTest() { Log::SetEnabled(false); }

    static BackendClient& Backend() { return *Services::Get().backend; }

    /// Long enough for the longest chain of requests.
    void Settle() {
        // A reply handled in a frame can send the next request, so each round carries a chain one
        // step on. A chain of more than six requests would need more rounds.
        for (int i = 0; i < 6; ++i) {
            Backend().WaitForReplies();
            RunFrames();
        }
    }

    /// Does what the title does.
    void Connect(void (*login)(Request::LoginCallback) = Request::LoginGuest) {
        // Each step is settled before the next goes out, so the time and the data are asked for
        // with the login finished. The assertion at the end leaves only this helper when it fails:
        // the calling test runs on.
        login({});
        Settle();
        Request::ServerTime();
        Settle();
        Request::GetUserAllData();
        Settle();
        ASSERT_TRUE(NetworkBase::Get().isUserData);
    }

    /// Runs the merge again, and returns the uploads that it starts.
    std::vector<SYNC_TYPE> UploadsAfterMerge() {
        // Lets uploads that were already due go out before anyone listens, so that the list holds
        // only what the merge starts.
        RunSeconds(4);
        Settle();
        std::vector<SYNC_TYPE> uploads;
        SyncManager::Instance().onUpload.Add([&](SYNC_TYPE type) { uploads.push_back(type); });
        Request::GetUserAllData();
        Settle();
        SyncManager::Instance().StartUpdate();
        RunSeconds(4);
        Settle();
        // The listener writes to the local list by reference, so it has to go before the list
        // does.
        SyncManager::Instance().onUpload.Clear();
        return uploads;
    }

    /// Queues a gift of 777 gold for the player on the game's own backend, asks for it, and runs the frame of the
    /// reply: the gift's mail is made and held, and reaches the disk. Its confirmation would go in the next frame.
    void MailAGift() {
        const std::string gift = "gift --title Sorry --item 200 777 --player " + ACCOUNT::BackendPlayerID();
        ASSERT_TRUE(BackendProcess::RunCommand(m_options.dataDir, gift));
        Request::GetPushData();
        // One wait and one run of frames in place of `Settle`, whose second round would already
        // carry the confirmation to the backend and end the state that the callers need.
        Backend().WaitForReplies();
        RunFrames();
    }

    /// Connects and mails a gift; the mailbox goes up with the gift held, the confirmation never arrives, and the game
    /// starts again as another device of the player, which holds only the account.
    void MailAGiftAndStartAnotherDevice() {
        Connect();
        MailAGift();
        // Sent while the backend can still be reached, so the mailbox arrives; the confirmation,
        // which follows in a later frame, finds the connection gone.
        Request::Upload(SYNC_TYPE::MAIL);
        Backend().SetReachable(false);
        Settle();
        // Read before the store is emptied, which would lose it. The data folder stays the same,
        // so the backend's database outlives the change of device; the restart also puts the
        // backend within reach again, as the tests' next `Connect` needs.
        const std::string account = ACCOUNT::AccountID();
        Restart();
        Store::DeleteAll();
        ACCOUNT::SetAccountID(account);
    }

    PlayerDatabase::Entries GiftsOnBackend() const {
        // Looks into the backend's database itself, past the client, so the answer does not depend
        // on the connection and can be had while the backend is out of reach.
        return PlayerDatabase(m_options.dataDir, Durability::AgainstKills).ReadGifts(ACCOUNT::BackendPlayerID());
    }

    void StartOn(const std::string& device, const std::string& url) {
        m_options.dataDir = m_folder / device;
        // The folder has to be set before the restart that opens it; the address is overridden
        // afterwards, ahead of the first request.
        Restart();
        Log::SetEnabled(false);
        Settings::Override("backend.url", url);
    }
};

TEST_F(RequestTest, AGuestKeepsTheirPlayerHoweverTheIdentifierIsWritten) {
    ACCOUNT::SetAccountID("ab-12-cd");
    std::optional<bool> answer;
    Request::LoginGuest([&](bool success, int) { answer = success; });
    // The optional is still empty, as the answer comes in a later frame and not within the call.
    EXPECT_FALSE(answer);
    Settle();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(ACCOUNT::AccountID(), "AB12CD");
    const std::string player = ACCOUNT::BackendPlayerID();

    StartOn("data", "");
    Connect();
    EXPECT_EQ(ACCOUNT::BackendPlayerID(), player);
    EXPECT_TRUE(NetworkBase::Get().isVerSame);
    EXPECT_EQ(ServiceManager::TIME().Midnight(), m_clock->SystemDate().Midnight());
}

TEST_F(RequestTest, OnlyAReturningPlatformPlayerCountsAsOne) {
    Connect(Request::Login);
    EXPECT_EQ(ACCOUNT::AccountType(), eAccountType::ANDROID);
    EXPECT_FALSE(ACCOUNT::IsFristLoginSuccess());
    const std::string player = ACCOUNT::BackendPlayerID();

    // Empties the store but leaves the sign-in's file in the data folder, so the platform login
    // leads to the same player again. Only this second login sets the flag: it marks a player whom
    // the backend knew already, not a first success.
    Store::DeleteAll();
    Connect(Request::Login);
    EXPECT_TRUE(ACCOUNT::IsFristLoginSuccess());
    EXPECT_EQ(ACCOUNT::BackendPlayerID(), player);
}

TEST_F(RequestTest, FailedLoginsGiveTheirCode) {
    std::vector<int> codes;
    const auto note = [&](bool, int code) { codes.push_back(code); };
    Backend().SetReachable(false);
    Request::LoginGuest(note);
    Settle();
    EXPECT_TRUE(NetworkBase::Get().isLoginProcessEnd);
    EXPECT_EQ(ACCOUNT::AccountID(), "");

    // A folder in the way: the sign-in cannot keep its secret.
    std::filesystem::create_directories(m_options.dataDir / LocalSignIn::kFile / "blocked");
    Request::Login(note);
    Settle();
    // The backend is still out of reach during the second login, so its code shows that the
    // sign-in failed before the backend was asked: otherwise 1123 would come twice.
    EXPECT_THAT(codes, testing::ElementsAre(1123, Request::kSignInRefused));
}

TEST_F(RequestTest, ALostConnectionComesBackToTheSameAccount) {
    Connect(Request::Login);
    const std::string player = ACCOUNT::BackendPlayerID();
    Backend().SetReachable(false);
    Request::Upload(SYNC_TYPE::ACCOUNT);
    RunSeconds(10);
    EXPECT_FALSE(NetworkBase::isConnect());

    Backend().SetReachable(true);
    LoopRequest::Active(false);
    // Ten seconds without a reconnection mean something because four are enough once the loop is
    // active.
    EXPECT_FALSE(RunUntil(NetworkBase::isConnect, 10));
    LoopRequest::Active(true);
    EXPECT_TRUE(RunUntil(NetworkBase::isConnect, 4));
    EXPECT_EQ(ACCOUNT::BackendPlayerID(), player);
    EXPECT_EQ(ACCOUNT::AccountType(), eAccountType::ANDROID);
}

TEST_F(RequestTest, TheLobbyTriesToGetTheConnectionBackAndAFightLeavesItBe) {
    Connect(Request::Login);
    Backend().SetReachable(false);
    Request::Upload(SYNC_TYPE::ACCOUNT);
    RunSeconds(10);
    ASSERT_FALSE(NetworkBase::isConnect());

    Backend().SetReachable(true);
    // Here the switch of scene alone has to hold the attempts back and set them going again,
    // without a call to `LoopRequest` in the test.
    SceneLoadManager::Switching().Fire(SceneNames::kBattle);
    EXPECT_FALSE(RunUntil(NetworkBase::isConnect, 10));
    SceneLoadManager::Switching().Fire(SceneNames::kLobby);
    EXPECT_TRUE(RunUntil(NetworkBase::isConnect, 4));
}

TEST_F(RequestTest, AnExpiredTicketLeadsToANewLogin) {
    Connect();
    std::vector<int> failures;
    Request::Failed().Add([&](std::string_view, int code) { failures.push_back(code); });
    // The clock jumps by a whole ticket lifetime, so the first upload is refused and the game logs
    // in again by itself. The second upload goes out with the new ticket, and the list must still
    // hold one failure.
    Skip(Tickets::kLifetime);
    Request::Upload(SYNC_TYPE::ACCOUNT);
    RunSeconds(4);
    EXPECT_TRUE(NetworkBase::isConnect());
    Request::Upload(SYNC_TYPE::ACCOUNT);
    Settle();
    EXPECT_THAT(failures, testing::ElementsAre(static_cast<int>(ErrorCode::InvalidTicket)));
}

TEST_F(RequestTest, ADamagedBackendFileDoesNotLockThePlayerOut) {
    Store::Open();
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before `Connect` makes the first request.
    std::ofstream(m_options.dataDir / "backend.db") << "This is no database, and never was.";
    Connect();
    EXPECT_TRUE(std::filesystem::exists(m_options.dataDir / "backend.damaged.db"));
}

TEST_F(RequestTest, TheGameRunsOnAndEndsWhileAServerSaysNothing) {
    const RawServer server(RawServer::Manner::Silent);
    StartOn("data", server.Url());
    Request::LoginGuest();
    while (server.Connections() == 0) RunFrames();
    RunSeconds(1);
    EXPECT_FALSE(NetworkBase::Get().isLoginProcessEnd);
    // Has to come back although the login's request is still unanswered; a wait for the reply
    // would hang here.
    Restart();
}

TEST_F(RequestTest, AQueuedGiftBecomesOneMail) {
    Connect();
    const std::string gift = "gift --title TXT_ADS_WATCH --item 200 500 --item 100 7 --player ";
    ASSERT_TRUE(BackendProcess::RunCommand(m_options.dataDir, gift + ACCOUNT::BackendPlayerID()));
    Request::GetPushData();
    // Two requests before any reply is handled: both can bring the same gift, and it still has to
    // become one mail.
    Request::GetPushData();
    Settle();

    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    const CDBMail& mail = *CDBMail::GetMails().front();
    EXPECT_EQ(mail.Title(), STR::TXT_ADS_WATCH());
    EXPECT_THAT(mail.ListItem(), testing::ElementsAre(200, 100));
    EXPECT_THAT(mail.ListItemCount(), testing::ElementsAre(500, 7));
    EXPECT_EQ(mail.ExpireTime().Midnight(), *Date::From(2026, 4, 5));
    // Confirmed once the mail was saved, the gift is gone from the backend.
    EXPECT_THAT(PushGifts::Held(), testing::IsEmpty());
    EXPECT_THAT(GiftsOnBackend(), testing::IsEmpty());
}

TEST_F(RequestTest, AHeldGiftIsConfirmedAsSoonAsTheBackendAnswersAgain) {
    Connect();
    MailAGift();
    ASSERT_THAT(PushGifts::Held(), testing::SizeIs(1));
    Backend().SetReachable(false);
    // The test makes no request here: the confirmation that follows `MailAGift` meets the dead
    // connection. The gift stays held and stays queued, so neither side has forgotten it when the
    // backend returns.
    RunSeconds(1);
    ASSERT_FALSE(NetworkBase::isConnect());
    EXPECT_THAT(PushGifts::Held(), testing::SizeIs(1));
    EXPECT_THAT(GiftsOnBackend(), testing::SizeIs(1));

    Backend().SetReachable(true);
    ASSERT_TRUE(RunUntil(NetworkBase::isConnect, 10));
    Settle();
    EXPECT_THAT(PushGifts::Held(), testing::IsEmpty());
    EXPECT_THAT(GiftsOnBackend(), testing::IsEmpty());
    EXPECT_EQ(CDBMail::GetMails().size(), 1);
}

TEST_F(RequestTest, ANewDeviceMakesNoSecondMailOfAGiftThatTheAccountMailed) {
    MailAGiftAndStartAnotherDevice();
    Connect();
    // As the lobby does.
    CDBMail::Build(true);
    // The gift is still queued, as its confirmation never arrived, so the backend offers it again.
    // The held gifts came down together with the mailbox, which is how this device knows that the
    // mail exists, and it confirms instead of mailing.
    Request::GetPushData();
    Settle();
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    EXPECT_THAT(CDBMail::GetMails().front()->ListItemCount(), testing::ElementsAre(777));
    // This device confirms what it took.
    EXPECT_THAT(PushGifts::Held(), testing::IsEmpty());
    EXPECT_THAT(GiftsOnBackend(), testing::IsEmpty());
}

TEST_F(RequestTest, AnEstablishedDeviceMakesNoSecondMailOfAGiftThatAnotherMailed) {
    MailAGiftAndStartAnotherDevice();
    // With a mailbox of its own, empty.
    CheckedPrefs::SetString(CDBMail::TOTAL_LIST_KEY, "");
    Connect();
    CDBMail::Build(true);
    Request::GetPushData();
    Settle();
    // The device's own mailbox stays as it is, so the uploaded mail does not appear in it either.
    // The gift still counts as mailed, on the account's other device, and leaves the backend.
    EXPECT_THAT(CDBMail::GetMails(), testing::IsEmpty());
    EXPECT_THAT(GiftsOnBackend(), testing::IsEmpty());
}

/// As an older game uploads: each mail with its last draw, no held gifts, and none of the values added since.
TEST_F(RequestTest, ANewDeviceTakesWhatAnOlderGameUploaded) {
    Connect();
    const std::pair<std::string, std::string> uploads[] = {
        {"ApplyMail",
         R"({"mailKey":"5,","mailData":"[{\"title\":\"Old\",\"body\":\"Kept\",\"expireTime\":\"2030-01-01 00:00:00\",)"
         R"(\"listItem\":[200],\"listItemCount\":[321],\"uniqueIndex\":5,\"randomResultUniqueIndex\":200}]"})"},
        {"ApplyEnergy", R"({"energyTime":"2026-03-05 11:00:00","energy":17})"},
        {"ApplyShopItem", R"({"shopItemData":"{\"refreshCount\":2}"})"},
        {"ApplyQuestDay", R"({"questDay":4})"},
    };
    int kept = 0;
    for (const auto& [function, arguments] : uploads) {
        // Sent straight through the client, past the game's own upload code, which would write the
        // newer form. The callbacks run during `Settle` and refer to `kept` and to the entries of
        // `uploads`, so both have to outlive the loop.
        Backend().Execute(
            function, *Json::Parse(arguments),
            [&](const FunctionResult& result) { kept += result.value.Text("result") == "0"; },
            [&](const BackendError&) { ADD_FAILURE() << function; });
    }
    Settle();
    ASSERT_EQ(kept, std::ssize(uploads));

    const std::string account = ACCOUNT::AccountID();
    Restart();
    Store::DeleteAll();
    ACCOUNT::SetAccountID(account);
    Connect();
    CDBMail::Build(true);
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    EXPECT_EQ(CDBMail::GetMails().front()->Data().body, "Kept");
    EXPECT_THAT(CDBMail::GetMails().front()->ListItemCount(), testing::ElementsAre(321));
    EXPECT_EQ(CheckedPrefs::FindInt(ENERGY::KEY_COUNT), 17);
    // The old upload has no count of energy bought; its absence has to read as zero and not spoil
    // the 17 beside it.
    EXPECT_EQ(DailyLimits::EnergyBought(), 0);
    EXPECT_EQ(ShopRecords::Load<ShopItemRecord>().value_or(ShopItemRecord()).refreshCount, 2);
    EXPECT_EQ(QuestManager::m_LastDay(), 4);
}

TEST_F(RequestTest, AGiftThatTheDiskCannotKeepIsMailedOnceItCan) {
    // Shared with the game's options, so the test can change the fault while the game runs; zero
    // means that saves work. It is put in place before the restart, which starts the game with it.
    const auto fault = std::make_shared<int>(0);
    m_options.saveFault = fault;
    Restart();
    Log::SetEnabled(false);
    Connect();
    // While the disk is full no mail is made, so none can go up with the mailbox from memory and be lost here.
    *fault = ENOSPC;
    MailAGift();
    SyncManager::Instance().Sync(SYNC_TYPE::MAIL);
    RunSeconds(4);
    Settle();
    EXPECT_THAT(CDBMail::GetMails(), testing::IsEmpty());

    // Killed, and started again on a disk that takes writes: the gift comes once.
    *fault = 0;
    Restart();
    Log::SetEnabled(false);
    Connect();
    CDBMail::Build(true);
    // The gift was not confirmed during the fault, so it is still queued on the backend and comes
    // now.
    Request::GetPushData();
    Settle();
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    EXPECT_THAT(CDBMail::GetMails().front()->ListItemCount(), testing::ElementsAre(777));
}

/// Gives a kind of record something to hold, and reads it back as the game does, by its own getters: a stored key or a
/// field renamed on one side only reads differently on the second device.
struct Fill {
    // Writes through the game's setters or straight into its stored keys. Both members are plain
    // function pointers, so the lambdas in `Fills` capture nothing and the two halves share no
    // state but the game's.
    void (*fill)();
    // The text is only compared with the same reader's text on another device, so its layout is
    // free, but a value left out of it goes unchecked.
    std::string (*read)();
};

template <class T>
std::string Text(const T& value) {
    return ToJsonValue(value).Dump();
}

template <class T>
std::string Text(const std::optional<T>& value) {
    // A record that is missing reads as "none" and so differs from one that is there with its
    // default values; an optional that holds 3 reads as "3".
    return value ? Text(*value) : "none";
}

const std::map<SYNC_TYPE, Fill>& Fills() {
    using DailyLimits::Card;
    // Built on the first call and shared from then on. Many readers load or build again first, so
    // that they report what is stored and not what the filling left in memory.
    static const std::map<SYNC_TYPE, Fill> fills{
        {SYNC_TYPE::ACCOUNT,
         {[] {
              ACCOUNT::SetLv(7);
              ACCOUNT::SetExp(31);
              ACCOUNT::SetCoin(1234);
              ACCOUNT::SetCash(56);
              ACCOUNT::SetPremiumCash(78);
              ACCOUNT::AddOpenStory(2);
          },
          [] {
              return fmt::format("{} {} {} {} {} {}", ACCOUNT::Lv(), ACCOUNT::Exp(), ACCOUNT::Coin(), ACCOUNT::Cash(),
                                 ACCOUNT::PremiumCash(), ACCOUNT::OpenStory());
          }}},
        {SYNC_TYPE::ITEM,
         {[] {
              CDBItem::MakeNewItem(CDBItem::kStartingWeapon, 1, 3);
              // The backend is not told what is new.
              CDBItem::GetItemList().front()->CheckNew();
          },
          [] {
              CDBItem::Build(true);
              std::string items;
              for (const auto& item : CDBItem::GetItemList())
                  items += fmt::format("{} {} {} {};", item->UniqueIndex(), item->TableIdx(), item->Count(),
                                       item->EnchantLevel());
              return items;
          }}},
        {SYNC_TYPE::TALENT,
         {[] { TALENT::AddLevel(12); }, [] { return fmt::format("{} {}", TALENT::Lv(), TALENT::GetLevel(12)); }}},
        {SYNC_TYPE::CHAPTER,
         {[] {
              CHAPTER::SetData(1, 11, true, false);
              // The second chapter's announcement has ended, with its gift, and the third's waits.
              CHAPTER::ClearNewChapter();
              CHAPTER::SetData(2, 11, true, false);
              CHAPTER::SetStageData(1, 11, true);
              Selection::ClearStage(9, false);
              Selection::ClearStage(1, true);
          },
          [] {
              CHAPTER::Load();
              return fmt::format("{} {} {} {} {} {}", Text(CHAPTER::Data()), CHAPTER::IsClearNormal(1),
                                 Selection::IsClearStage(9, false), Selection::IsClearStage(1, true),
                                 CHAPTER::NewChapter(), CHAPTER::GiftMailed());
          }}},
        {SYNC_TYPE::MISSION,
         {[] {
              CDBMission mission(101);
              mission.Load();
              mission.Setclear(1, 2);
              mission.Save();
              mission.GetStageReward(1);
              mission.GetStarReward(1);
          },
          [] {
              // A fresh object that loads for itself, so nothing set on the one above can pass for
              // stored.
              CDBMission mission(101);
              mission.Load();
              return fmt::format("{} {} {}", mission.GetEveryStarCount(), mission.IsGetStageReward(1),
                                 mission.IsGetReward(1));
          }}},
        {SYNC_TYPE::QUEST,
         {[] {
              CDBQuest quest((*TableManager::_DATA_QUEST().begin()).m_UniqueIndex);
              quest.data.stack = 1;
              quest.Save();
          },
          [] {
              CDBQuest quest((*TableManager::_DATA_QUEST().begin()).m_UniqueIndex);
              quest.Load();
              return Text(quest.data);
          }}},
        {SYNC_TYPE::QUEST_DAY,
         {[] { QuestManager::Instance().UpdateDailyQuest(); },
          [] { return fmt::format("{} {}", QuestManager::m_LastDay(), Store::GetString(QuestManager::KEY_DATE)); }}},
        {SYNC_TYPE::BOX,
         {[] { Store::SetString(CDBQuest::KEY_BOX, ToJson(CDBQuest::JSONBoxList{.point = 40})); },
          [] {
              CDBQuest::LoadBox();
              return ToText(CDBQuest::boxPoint());
          }}},
        {SYNC_TYPE::SHOP_ITEM,
         {[] {
              ShopRecords::Save(ShopItemRecord{.status = {{4, true, false}}});
              // The day and the date below agree: 5 March 2026 is day 31 + 28 + 5 = 64 of its
              // year.
              Store::SetInt(ShopItemRecord::KEY_RESET_DAY, 64);
              Store::SetString(ShopItemRecord::KEY_RESET_DATE, "2026-03-05");
              DailyLimits::CountCardAd(Card::Gold, 2);
              DailyLimits::CountCardAd(Card::Gold, 2);
              DailyLimits::CardAds(Card::DroneTicket, 1);
              // 90 minutes ahead reads as floor(5400 / 3600) = 1 hour. Rounding down hides the
              // seconds that pass between the readings on the two devices, as the result stays 1
              // for the next half hour.
              DailyLimits::SetFreeBoxTime(ServiceManager::TIME().AddMinutes(90));
          },
          [] {
              return fmt::format(
                  "{} {} {} {} {} {}", Text(ShopRecords::Load<ShopItemRecord>()),
                  Store::GetInt(ShopItemRecord::KEY_RESET_DAY), Store::GetString(ShopItemRecord::KEY_RESET_DATE),
                  Text(DailyLimits::CardAds(Card::Gold, 2)), Text(DailyLimits::CardAds(Card::DroneTicket, 1)),
                  std::floor(DailyLimits::SecondsToFreeBox() / 3600));
          }}},
        {SYNC_TYPE::SHOP_MILEAGE_SUMMON,
         {[] { ShopRecords::Save(ShopSummonMileageRecord{.CompleteNumber = {10}}); },
          [] { return Text(ShopRecords::Load<ShopSummonMileageRecord>()); }}},
        {SYNC_TYPE::SHOP_MILEAGE_ITEM,
         {[] { ShopRecords::Save(ShopItemMileageRecord{.Count = 2}); },
          [] { return Text(ShopRecords::Load<ShopItemMileageRecord>()); }}},
        {SYNC_TYPE::MAIL,
         {[] {
              CDBMail::SendGrant("A present", 200, 99);
              PushGifts::Hold("0123456789abcdef");
          },
          [] {
              CDBMail::Build(true);
              std::string mails;
              for (const auto& mail : CDBMail::GetMails())
                  mails += fmt::format("{} {} {};", mail->Title(), Text(mail->ListItem()), Text(mail->ListItemCount()));
              return mails + Text(PushGifts::Held());
          }}},
        {SYNC_TYPE::SPECIAL_PACKAGE,
         {[] { CDBSpecialPackage::ActivePackage(); },
          [] {
              CDBSpecialPackage::Load();
              return Text(*CDBSpecialPackage::data());
          }}},
        {SYNC_TYPE::PACKAGE,
         {[] { ShopRecords::Save(ShopPackageRecord{.listPurchase = {{1, 2}}}); },
          [] { return Text(ShopRecords::Load<ShopPackageRecord>()); }}},
        {SYNC_TYPE::PASS,
         {[] {
              CDBPass::Load();
              CDBPass::AddPoint(40);
          },
          [] {
              CDBPass::Load();
              return ToText(CDBPass::point());
          }}},
        // Below the maximum with no time stored, as after a run on a new device: reading the time fills it.
        {SYNC_TYPE::ENERGY,
         {[] {
              ENERGY::SetEnergy(3);
              DailyLimits::StartEnergyDay();
              DailyLimits::CountEnergyAd();
              DailyLimits::CountEnergyBought();
              DailyLimits::CountEnergyBought();
          },
          [] {
              // The reader begins the energy day once more; on the same day that has to leave the
              // one ad and the two purchases of the filling standing.
              DailyLimits::StartEnergyDay();
              return fmt::format("{} {} {}", ENERGY::Energy(), DailyLimits::EnergyAdsWatched(),
                                 DailyLimits::EnergyBought());
          }}},
        {SYNC_TYPE::EVENT,
         {[] { CDBEvent::Load(CDBEvent::kGrowUp); },
          [] {
              // The filling above is a load as well: for this kind and the next two, loading with
              // nothing stored makes the first record, and `kStoredForm` expects each of them on
              // the backend.
              CDBEvent::Load(CDBEvent::kGrowUp);
              return Text(*CDBEvent::GetData(CDBEvent::kGrowUp));
          }}},
        {SYNC_TYPE::CHAR_ENHANCE,
         {[] { CDBCharEnhance::Load(); },
          [] {
              CDBCharEnhance::Load();
              return Text(CDBCharEnhance::GetData());
          }}},
        {SYNC_TYPE::ATTEND,
         {[] { CDBAttendance::Load(); },
          [] {
              CDBAttendance::Load();
              return Text(*CDBAttendance::GetData());
          }}},
        {SYNC_TYPE::DRON,
         {[] { CheckedPrefs::SetString(CDBDron::KEY, ToJson(CDBDron::JSONClass{.index = 2})); },
          [] {
              CDBDron::Load();
              return ToText(CDBDron::GetData() ? CDBDron::GetData()->index : 0);
          }}},
        {SYNC_TYPE::WANTED,
         {[] {
              CDBWanted::ClearChapter(1);
              CDBWanted::Build(true);
              CDBWanted::Reset();
          },
          [] {
              CDBWanted::Build(true);
              return fmt::format("{} {} {}", Text(CDBWanted::GetServerData()), CDBWanted::ResetDay(),
                                 Store::GetString(CDBWanted::KEY_DATE));
          }}},
        {SYNC_TYPE::TUTORIAL,
         {[] {
              // The lobby's guide gets an entry in its list and the battle's none, which is why
              // `kStoredForm` shows one listClear with numbers and one empty.
              TutorialRecord::Save(TutorialRecord::GUIDE_LOBBY, {.step = 2, .listClear = {1}});
              TutorialRecord::Save(TutorialRecord::GUIDE_BATTLE, {.step = TutorialRecord::kSkipped});
          },
          [] {
              return Text(TutorialRecord::Load(TutorialRecord::GUIDE_LOBBY)) +
                     Text(TutorialRecord::Load(TutorialRecord::GUIDE_BATTLE));
          }}},
        {SYNC_TYPE::POINT_OF_CHURN, {[] { AddPointOfChurnAction("tl"); }, [] { return Text(pointOfChurn()->action); }}},
        {SYNC_TYPE::EVENT_DUNGEON,
         {[] {
              PlayEventDungeon(1);
              PlayEventDungeon(1);
          },
          [] { return Text(EventDungeonInfo()); }}},
    };
    return fills;
}

/// Fills every kind that the backend keeps.
void FillAccount() {
    // Goes by the synced kinds and not by `Fills`, so a kind added without an entry there fails
    // the test instead of going unchecked. The remaining kinds are still filled.
    for (const SyncedKind& kind : SyncedKinds()) {
        const auto fill = Fills().find(kind.type);
        if (fill == Fills().end()) {
            ADD_FAILURE() << "Nothing fills the synced kind " << kind.function;
            continue;
        }
        fill->second.fill();
    }
}

/// What the game reads of each kind.
std::map<SYNC_TYPE, std::string> ReadAccount() {
    std::map<SYNC_TYPE, std::string> read;
    for (const auto& [type, fill] : Fills()) read[type] = fill.read();
    return read;
}

TEST_F(RequestTest, ASecondDeviceGetsEveryRecordBackFromAServerThatWasKilled) {
    std::optional<BackendProcess> server(m_folder / "server");
    StartOn("first", server->Url());
    Connect(Request::Login);
    FillAccount();
    // The saves' own uploads, and a kill before any other.
    RunSeconds(3.5);
    Settle();
    const std::map<SYNC_TYPE, std::string> first = ReadAccount();

    // Destroys the running server before the new one starts on the same folder, so what follows
    // has only what reached the disk. The new process may have another address, hence the fresh
    // `Url()` below.
    server.emplace(m_folder / "server");
    // The folder must exist before the copy: otherwise `copy` would make a file named "second".
    // Only the sign-in's file goes over, so the second device has the same account and no records.
    std::filesystem::create_directory(m_folder / "second");
    std::filesystem::copy(m_folder / "first" / LocalSignIn::kFile, m_folder / "second");
    StartOn("second", server->Url());
    Connect(Request::Login);

    // After a download there is nothing to send back: an upload here would mean that the merge
    // sees a difference between equal records. This comes before `ReadAccount`, as some readers
    // can store values of their own.
    EXPECT_THAT(UploadsAfterMerge(), testing::ElementsAre());
    for (const auto& [type, read] : ReadAccount()) EXPECT_EQ(read, first.at(type)) << Synced(type).function;
}

/// The shape of a value as it goes up: each member's name with the shape of its value, N for a number, T for a text and
/// B for a truth, for a list the shape of its fullest element, and "date" for a date and time in its own form.
std::string Shape(const Json& value) {
    if (const auto* members = value.Get<Json::Members>()) {
        std::vector<std::string> each;
        for (const auto& [name, member] : *members) each.push_back(name + " " + Shape(member));
        // Sorting makes the order of the members irrelevant: {"b":1,"a":["x"]} gives {a [T], b N}.
        std::ranges::sort(each);
        std::string shape = fmt::format("{{{}}}", fmt::join(each, ", "));
        // Only an object with exactly these six numbers counts as a date; one member more, or a
        // text among them, leaves the long form standing.
        return shape == "{day N, hour N, minute N, month N, second N, year N}" ? "date" : shape;
    }
    if (const auto* array = value.Get<Json::Array>()) {
        // The fullest is the one with the longest shape, so an element whose own lists are empty
        // does not hide the others: [[],[1]] gives [[N]]. An empty list stays [], and of elements
        // with differing members only one shows.
        std::string fullest;
        for (const Json& element : *array) {
            if (std::string shape = Shape(element); shape.size() > fullest.size()) fullest = std::move(shape);
        }
        return "[" + fullest + "]";
    }
    if (value.Get<std::string>()) return "T";
    if (value.Get<bool>()) return "B";
    return value.IsNull() ? "null" : "N";
}

/// Each record that goes up, as the backend's stored copies and older games hold it, every kind filled as in the round
/// trip: a member renamed, dropped or of another form is lost to them, though the round trip between two devices of
/// this version finds nothing amiss. A member added is safe, and is added here. The wire's fields are `WireTest`'s.
const std::map<std::string, std::string> kStoredForm = {
    {"attendData", "{lastAttendance date, listGet [], step N}"},
    {"boxData", "{day N, listOpen [], month N, point N, year N}"},
    {"charEnhanceData", "{Value [N]}"},
    {"chatperData",
     "{list [{hardBattleCheck B, hardFloor N, index N, isClearHard B, isClearNormal B, normalFloor N}], listStage "
     "[{Index N, isClear B, topFloor N}], newChapterId N, unlockLv N}"},
    {"dronData", "{dateEnd date, index N}"},
    {"eventData", "[{Index N, isComplete B, lisComplete [], listGet [], processValue []}]"},
    {"eventDungeonData", "[{index N, playCount N, playDate T, playDayOfYear N}]"},
    {"itemKeyList", "T"},
    {"listItemInfo", "[{count N, enchant N, key N, tableIdx N}]"},
    {"listTalent", "[N]"},
    {"mailData",
     "[{body T, expireTime T, isClear B, isPush B, isRewardGet B, isValid B, key N, listItem [N], listItemCount [N], "
     "stack N, title T, uniqueIndex N}]"},
    {"missionData_101",
     "{listReward [N], listStageGroup [{index N, isGetReward B, listMission [{index N, isClear B, nType N}]}], "
     "stageGroup N}"},
    {"packageData", "{listPurchase [{dateActive date, index N, type N}]}"},
    {"passData", "{IsPremium B, dateEnd date, listGetNormal [], listGetPremium [], listGetPremium2 [], point N}"},
    {"pointOfChurn", "{action [T], continue_date N, first_date T, last_date T, max_date N, userid T}"},
    {"pushGiftsHeld", "{listUniqueIndex [T]}"},
    {"questData", "[{isClear B, isRewardGet B, stack N, tableIndex N}]"},
    {"shopAdsData", "[{card N, cycle {count N, dateReset date}, index N}]"},
    {"shopFreeBoxData", "{dateActive date}"},
    {"shopItemData", "{dateActive date, dateReset date, refreshCount N, status [{isGet B, isSale B, tableIndex N}]}"},
    {"shopItemMileageData", "{Count N, Group N, Index N, MaxCount N}"},
    {"shopSummonMileageData", "{CompleteNumber [N], Count N, Group N, MaxCount N, RewardCount N}"},
    {"specialPackageData", "{IsActive B, day N, expiration date, lastAttendance date, listGet []}"},
    {"tutorialBattle", "{isReward B, isStart B, listClear [], step N}"},
    {"tutorialLobby", "{isReward B, isStart B, listClear [N], step N}"},
    {"wantedData", "[{isClear B, isReward B, tableIndex N}]"},
};

TEST_F(RequestTest, WhatGoesUpKeepsTheFormThatStoredCopiesAndOlderGamesHold) {
    Connect();
    FillAccount();
    RunSeconds(3.5);
    Settle();
    std::map<std::string, std::string> form;
    for (const auto& [name, value] :
         PlayerDatabase(m_options.dataDir, Durability::AgainstKills).ReadEntries(ACCOUNT::BackendPlayerID())) {
        // Missions are stored under names with an ending, such as missionData_101, so they are
        // known by the start of the name. The other names must match a field of an upload exactly,
        // and fields that are not records are passed over.
        const bool record = name.starts_with(wire::ApplyMissionInfo2::missionData.name) ||
                            std::ranges::any_of(wire::kUploads, [&](const wire::Upload& upload) {
                                const wire::Field* field = upload.Find(name);
                                return field && field->form == wire::Form::Record;
                            });
        if (!record) continue;
        const std::optional<Json> json = Json::Parse(value);
        // An entry that does not parse still gets a form, so it shows as a difference instead of
        // dropping out.
        form[name] = json ? Shape(*json) : "not JSON";
    }
    // Compares both ways: a record missing from the backend fails as well as one that
    // `kStoredForm` does not list.
    EXPECT_THAT(form, testing::ContainerEq(kStoredForm));
}

} // namespace
} // namespace game
