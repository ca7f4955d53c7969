#include "online/ads/SDKManager.h"

#include "account/Account.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "app/SaveGuard.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "online/ads/InterstitialAdService.h"
#include "online/ads/MediationAdService.h"
#include "online/ads/RewardedAdService.h"
#include "services/push/PushPlatform.h"

namespace game {

REGISTER(SDKManager);

void SDKManager::Initialize() {
    if (std::exchange(Instance().isInitialize, true)) return;
    InterstitialAdService::Instance().Initialize();
    MediationAdService::Instance().Initialize();
    RewardedAdService::Instance().Initialize();
    Instance().StartPushPlatform();
}

void SDKManager::StartPushPlatform() {
    services::PushPlatform& push = *services::Services::Get().push;
    push.EnableTokenRegistration();
    push.CheckDependencies([](bool available) {
        Instance().m_pushAvailable = available;
        if (!available) Log::Error("The push platform lacks what it depends on.");
    });
}

void SDKManager::AdsEvent(Callback<bool> callback, eADsType reason) {
    // An ad comes to its end long after the tap: a bonus earned while the save cannot be written waits for the disk,
    // so that the ad is not watched for something a closed window would lose. Every ad watched counts for the quests
    // here, whatever it paid for, so that no offer can forget it.
    callback = [give = std::move(callback)](bool earned) {
        if (!earned) return give(false);
        SaveGuard::WhenReady([give] {
            QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::ads_count);
            give(true);
        });
    };
    if (GameManager::ACCOUNT::ADS() >= 1) {
        callback(true);
    } else {
        RewardedAdService::Instance().UserChoseToWatchAd(std::move(callback), reason);
    }
}

void SDKManager::AdFallback::ShowReward(Callback<bool> callback) {
    if (NetworkBase::isConnect() && Device::Current().reachable) {
        MediationAdService::Instance().ShowRewardedAd(std::move(callback));
        return;
    }
    UIPopupMessage::ShowOK(STR::TXT_NETWORK_ERROR());
    Time::SetScale(1);
    callback(false);
}

} // namespace game
