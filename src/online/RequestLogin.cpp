// Logging in, linking, and switching to another account.

#include "account/Account.h"
#include "account/GameManager.h"
#include "app/Consent.h"
#include "app/NetworkBase.h"
#include "app/navigation/SceneLoadManager.h"
#include "engine/crypto/Digest.h"
#include "online/LinkConflict.h"
#include "online/LoopRequest.h"
#include "online/Request.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/signin/SignIn.h"

namespace game {
namespace {

using namespace services;
using GameManager::eAccountType;
namespace ACCOUNT = GameManager::ACCOUNT;

constexpr int kGuestIdBytes = 16;

BackendClient& Backend() {
    return *Services::Get().backend;
}

SignIn& Platform() {
    return *Services::Get().signIn;
}

// `secret` is the guest's id or the platform's server code. Whatever is neither `GUEST` nor `IOS`
// falls to `Credential::Platform`, so a new account type would log in that way without an error
// from the build.
BackendClient::Identity IdentityOf(eAccountType type, std::string secret) {
    const Credential kind = type == eAccountType::GUEST ? Credential::Custom
                            : type == eAccountType::IOS ? Credential::GameCentre
                                                        : Credential::Platform;
    return {kind, std::move(secret), NetworkBase::BACKEND_TITLE_ID()};
}

// A stored account id is used again, so that a returning guest reaches the same player; only
// without one is a random id made. The id loses its dashes and goes to upper case, "ab-12"
// becoming "AB12". `OnLoggedIn` stores this form, and a second pass leaves it as it is.
std::string GuestId() {
    std::string id = ACCOUNT::AccountID();
    if (id.empty()) id = SecureRandomHex(kGuestIdBytes);
    std::erase(id, '-');
    // `std::toupper` is undefined for negative values, which a plain `char` can hold; hence the
    // cast to `unsigned char`.
    for (char& letter : id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return id;
}

// The ids and the type are stored before `cbLogin` runs, so that the callback can already read
// them. `isLoginProcessEnd` rises only once the callback has returned.
void OnLoggedIn(eAccountType type, std::string accountId, std::string playerId) {
    ACCOUNT::SetBackendPlayerID(std::move(playerId));
    ACCOUNT::SetAccountID(std::move(accountId));
    ACCOUNT::SetAccountType(type);
    NetworkBase::Get().isLogin = true;
    NetworkBase::Get().cbLogin(true, 0);
    NetworkBase::Get().isLoginProcessEnd = true;
}

// Here the end is marked first, so the callback already finds `isLoginProcessEnd` set.
void OnLoginFailed(const BackendError& error) {
    NetworkBase::Get().isLoginProcessEnd = true;
    NetworkBase::Get().cbLogin(false, Request::FailureCode(error));
}

// The second and last try, with a new server code: an error here goes straight to `OnLoginFailed`.
// `createAccount` is true only if the first try found no account. After a rejected token it stays
// false, since nothing is known yet about whether the player has one.
void LoginWithAnotherCode(eAccountType type, bool createAccount) {
    Platform().AnotherServerCode([=](std::string code) {
        const auto onLogin = [type](std::string playerId) { OnLoggedIn(type, Platform().UserId(), playerId); };
        Backend().Login(IdentityOf(type, code), createAccount, onLogin, OnLoginFailed);
    });
}

/// The first try creates no account, and so tells a returning player from a new one.
void LoginToExistingAccount(eAccountType type) {
    const auto onLogin = [type](std::string playerId) {
        // Has to be asked before `OnLoggedIn`, which stores the account id and would make the
        // answer always no.
        if (ACCOUNT::AccountID().empty()) ACCOUNT::SetIsFristLoginSuccess(true);
        OnLoggedIn(type, Platform().UserId(), playerId);
    };
    const auto onError = [type](const BackendError& error) {
        if (error.code == ErrorCode::InvalidPlatformToken || error.code == ErrorCode::AccountNotFound) {
            LoginWithAnotherCode(type, error.code == ErrorCode::AccountNotFound);
        } else {
            OnLoginFailed(error);
        }
    };
    Backend().Login(IdentityOf(type, Platform().ServerCode()), false, onLogin, onError);
}

// The callback waits in `NetworkBase`, where `OnLoggedIn` and `OnLoginFailed` find it. There is
// one place for it, so a login begun before the last one ended takes over its callback.
void LoginWithPlatform(eAccountType type, Request::LoginCallback callback) {
    NetworkBase::Get().cbLogin = std::move(callback);
    Platform().Authenticate([type](bool signedIn) {
        if (signedIn) {
            LoginToExistingAccount(type);
        } else {
            // The backend was not asked, so there is no error code of its own to pass on.
            NetworkBase::Get().cbLogin(false, Request::kSignInRefused);
        }
    });
}

/// Gives up this device's progress for that of the platform's account, which the title then logs in to.
class AccountSwitch {
public:
    // Listens to every scene load from then on; `Finish` returns at once unless a switch is
    // pending.
    AccountSwitch() {
        Scenes::Loaded().Add([](const std::string&, SceneMode) { State<AccountSwitch>().Finish(); });
    }

    void Begin(eAccountType type) {
        // Marks the switch as pending before the load starts, as the load's end is what calls
        // `Finish`.
        m_type = type;
        LoopRequest::Active(false);
        Backend().Logout();
        // Resets the login flags and drops the callbacks, so `cbLink` is never called for a link
        // that ends in a switch.
        NetworkBase::Get() = {};
        SceneLoadManager::Instance().Load(SceneNames::kTitle);
    }

private:
    /// Waits until the old scene is gone, which could otherwise save a fresh record that would win over the backend's.
    void Finish() {
        if (!m_type) return;
        // Read before the wipe and written back after it, so that the id outlasts whatever the
        // wipe clears.
        const std::string playerId = ACCOUNT::BackendPlayerID();
        GameManager::WipeAccount();
        Consent::Agree();
        ACCOUNT::SetIsFristLoginSuccess(true);
        ACCOUNT::SetBackendPlayerID(playerId);
        ACCOUNT::SetAccountID(Platform().UserId());
        // The exchange also empties `m_type`, so that the next scene load does not wipe the
        // account again.
        ACCOUNT::SetAccountType(*std::exchange(m_type, std::nullopt));
    }

    // Set from `Begin` to `Finish`; empty while no switch is pending.
    std::optional<eAccountType> m_type;
};

// Declared ahead, because it and `AskAboutConflict` call each other.
void SendLink(eAccountType type, const std::string& code, bool force);

void AskAboutConflict(eAccountType type) {
    LinkConflict::Get().Ask([type](bool linkAnyway) {
        if (linkAnyway) {
            // The first code has already gone out with the refused link, so the forced one asks
            // for another.
            Platform().AnotherServerCode([type](std::string code) { SendLink(type, code, true); });
        } else {
            State<AccountSwitch>().Begin(type);
        }
    });
}

// `force` keeps the exchange finite. A conflict without it puts the question to the player; one
// that comes back in spite of it is reported through `cbLink` like any other error, so the player
// is asked at most once for each link.
void SendLink(eAccountType type, const std::string& code, bool force) {
    const auto onLinked = [type] {
        ACCOUNT::SetAccountType(type);
        NetworkBase::Get().cbLink(true, {});
    };
    const auto onError = [type, force](const BackendError& error) {
        const bool conflict =
            error.code == ErrorCode::AccountAlreadyLinked || error.code == ErrorCode::LinkedAccountAlreadyClaimed;
        if (conflict && !force) return AskAboutConflict(type);
        if (error.code == ErrorCode::InvalidTicket) LoopRequest::Disconnect();
        NetworkBase::Get().cbLink(false, error.message);
    };
    Backend().Link(IdentityOf(type, code), force, onLinked, onError);
}

void LinkWithPlatform(eAccountType type, Request::LinkCallback callback) {
    NetworkBase::Get().cbLink = std::move(callback);
    Platform().Authenticate([type](bool signedIn) {
        if (signedIn) {
            SendLink(type, Platform().ServerCode(), false);
        } else {
            NetworkBase::Get().cbLink(false, "Google Failed to Authorize your Link");
        }
    });
}

} // namespace

void Request::LoginGuest(LoginCallback callback) {
    NetworkBase::Get().cbLogin = std::move(callback);
    const std::string id = GuestId();
    const auto onLogin = [id](std::string playerId) { OnLoggedIn(eAccountType::GUEST, id, playerId); };
    // May create the player at the first try, unlike a platform login: a guest's id is made here,
    // so an unknown one simply belongs to a new guest.
    Backend().Login(IdentityOf(eAccountType::GUEST, id), true, onLogin, OnLoginFailed);
}

void Request::Login(LoginCallback callback) {
    LoginWithPlatform(eAccountType::ANDROID, std::move(callback));
}

void Request::LoginGameCenter(LoginCallback callback) {
    LoginWithPlatform(eAccountType::IOS, std::move(callback));
}

// Relies on the order of `eAccountType`: what lies above `GUEST` is a platform's account, and
// `GUEST` or anything below it logs in as a guest.
void Request::Reconnect() {
    // As a guest, a platform's account would get a new player, and its uploads would go there.
    if (const eAccountType type = ACCOUNT::AccountType(); type > eAccountType::GUEST) {
        LoginWithPlatform(type, {});
    } else {
        LoginGuest();
    }
}

void Request::Link(LinkCallback callback) {
    LinkWithPlatform(eAccountType::ANDROID, std::move(callback));
}

void Request::LinkGameCenter(LinkCallback callback) {
    LinkWithPlatform(eAccountType::IOS, std::move(callback));
}

} // namespace game
