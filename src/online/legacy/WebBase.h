#pragma once

#include "app/Prelude.h"
#include "services/web/Web.h"

namespace game {

/// A reply of the account server.
struct WebData {
    std::string order, accountNum, pass, id, result, msg, value;
    FIELDS(order, accountNum, pass, id, result, msg, value)
};

/// The client of the older account server, a spreadsheet script that answers forms with JSON.
namespace WebBase {

/// Sends the form, and hands a successful reply to `Response`. A failure is only logged.
Task Post(services::WebForm form);
/// Stores the account that a registration made, and tells `LoginManager` of a registration or login.
/// `sentPassword` is kept out of the log, should the server quote it.
void Response(std::string_view json, std::string_view sentPassword = {});

} // namespace WebBase
} // namespace game
