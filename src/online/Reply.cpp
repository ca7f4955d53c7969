#include "online/Reply.h"

#include "account/CDBMail.h"
#include "app/NetworkBase.h"
#include "app/SaveGuard.h"
#include "data/text/KroString.h"
#include "engine/json/Serialize.h"
#include "engine/platform/Version.h"
#include "online/PushGifts.h"
#include "online/Request.h"
#include "online/SyncManager.h"
#include "online/UserDataMerge.h"
#include "services/backend/BackendClient.h"
#include "services/backend/PushData.h"
#include "services/backend/Wire.h"

namespace game {
namespace {

using namespace services;

constexpr std::string_view kSuccess = "0";

/// Whether the function ran to its end. Logs it if not.
bool Ran(const FunctionResult& result) {
    if (result.error) Reply::Error(result.functionName, *result.error);
    return !result.error;
}

std::string Verdict(const FunctionResult& result) {
    const Json* verdict = result.value.Find(wire::kResult);
    return verdict && verdict->Number() ? verdict->Dump() : result.value.Text(wire::kResult);
}

/// Whether it also reports success. Logs it if not.
bool Succeeded(const FunctionResult& result) {
    if (!Ran(result)) return false;
    if (Verdict(result) == kSuccess) return true;
    Log::Error(fmt::format("{}::Result Error ->{}", result.functionName, Verdict(result)));
    return false;
}

void SendAsMail(const PushData& gift) {
    Log::Info("A gift has come: " + gift.uniqueIndex);
    std::vector<int> ids, counts;
    for (const PushItemData& item : gift.listItem) {
        ids.push_back(item.tableIdx);
        counts.push_back(item.count);
    }
    CDBMail::SetData(KroString::To(gift.title), KroString::To(gift.body), CDBMail::InAMonth().ToString(), ids, counts);
}

} // namespace

void Reply::Result(const FunctionResult& result) {
    Succeeded(result);
}

void Reply::Error(std::string_view functionName, const ScriptError& error) {
    Log::Error(fmt::format("{}:: Error - > {}/{}", functionName, Json(error.error).Dump(), error.message));
    Log::Error(error.stackTrace);
}

void Reply::VersionCheck(const FunctionResult& result) {
    if (!Ran(result)) return;
    NetworkBase::Get().isVerSame = Verdict(result) == kSuccess;
    NetworkBase::Get().isVerCheck = true;
}

void Reply::ResultData(const FunctionResult& result) {
    if (!Ran(result)) return;
    // Taking such a reply for an empty account would have fresh records overwrite the backend's.
    const Json* data = result.value.Find(wire::GetUserAllData::Data);
    if (!data || !data->Get<Json::Members>()) {
        Request::Failed().Fire(result.functionName, static_cast<int>(ErrorCode::InvalidReply));
        return;
    }
    MergeUserData(*data);
    NetworkBase::Get().isUserData = true;
}

void Reply::GetPushData(const FunctionResult& result) {
    // A mail that the disk cannot keep could go up with the mailbox and then be lost here: the gifts come again at the
    // next ask.
    if (!Succeeded(result) || !SaveGuard::Ready()) return;
    std::vector<PushData> gifts;
    if (const Json* list = result.value.Find(wire::GetPushData::listData)) ReadJsonValue(*list, gifts);
    bool mailed = false;
    for (const PushData& gift : gifts) {
        if (PushGifts::IsHeld(gift.uniqueIndex)) continue;
        SendAsMail(gift);
        // A gift without an id is one that the backend has dropped already.
        if (!gift.uniqueIndex.empty()) PushGifts::Hold(gift.uniqueIndex);
        mailed = true;
    }
    if (mailed) SyncManager::Instance().Sync(SYNC_TYPE::MAIL);
    PushGifts::ConfirmWhenSaved();
}

void Reply::ConfirmPushData(const FunctionResult& result, const std::vector<std::string>& ids) {
    if (Succeeded(result)) PushGifts::Release(ids);
}

void Reply::GetServerVersion(const FunctionResult& result) {
    if (!Ran(result)) return;
    const std::string version = Verdict(result);
    Log::Info(version == kSuccess ? "None Server Version"
                                  : fmt::format("The server's version is {}. This one is not behind: {}", version,
                                                IsNoPartLower(ApplicationVersion(), version)));
}

} // namespace game
