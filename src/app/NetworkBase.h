#pragma once

#include "app/Prelude.h"

namespace game {

/// How far the connection to the backend has come. Nothing of it is saved.
struct NetworkBase {
    bool isLogin = false;
    bool isGetServerTime = false;
    /// A version verdict has arrived, and what it said.
    bool isVerCheck = false, isVerSame = false;
    /// The start-up merge has finished.
    bool isUserData = false;
    /// The present login attempt has ended, well or badly.
    bool isLoginProcessEnd = false;
    bool isCheckPushData = false;
    /// Hear the result of the present login and account link. Either may be empty.
    Callback<bool, int> cbLogin;
    Callback<bool, std::string> cbLink;

    static NetworkBase& Get() { return State<NetworkBase>(); }
    static const std::string& BACKEND_TITLE_ID();

    /// The online gate: logged in, and the server's time known. It only looks; `LoopRequest` opens it again.
    static bool isConnect() { return Get().isLogin && Get().isGetServerTime; }
};

} // namespace game
