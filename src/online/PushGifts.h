#pragma once

#include "app/Prelude.h"

/// The gifts from the backend whose mails are saved, and which the backend has not yet confirmed dropping. The backend
/// sends a gift at every request until then, and a gift listed here makes no second mail.
namespace game::PushGifts {

inline constexpr std::string_view KEY = "push_gifts_held";

/// The ids, oldest first.
std::vector<std::string> Held();
bool IsHeld(std::string_view id);
/// In the frame that saves the gift's mail, so that both reach the disk or neither.
void Hold(const std::string& id);
/// Once the backend has dropped them.
void Release(const std::vector<std::string>& ids);

/// Sends the held ids to the backend in the first frame after they have all reached the disk, if there are any.
void ConfirmWhenSaved();

} // namespace game::PushGifts
