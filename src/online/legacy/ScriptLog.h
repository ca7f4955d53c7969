#pragma once

#include <string>
#include <string_view>

#include "services/web/Web.h"

/// What the two clients of spreadsheet scripts write to the log, and how they keep passwords out of it.
namespace game::ScriptLog {

/// The name of the password, in forms and in replies.
inline constexpr char kPasswordField[] = "pass";
/// The result of an order that failed.
inline constexpr std::string_view kErrorResult = "ERROR";
inline constexpr std::string_view kNoResponse = "웹의 응답이 없습니다.";

std::string Succeeded(std::string_view order, std::string_view msg);
std::string Failed(std::string_view order, std::string_view msg);

/// Every field but the password.
std::string Describe(const services::WebForm& form);
/// Empty if the form has none.
std::string PasswordOf(const services::WebForm& form);
/// A reply without its password member. Neither that password nor the one that was sent shows anywhere else in it.
std::string Redact(std::string_view reply, std::string_view sentPassword);
/// `text` with stars in place of `password`.
std::string Mask(std::string_view text, std::string_view password);

} // namespace game::ScriptLog
