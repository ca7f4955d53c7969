#pragma once

#include "app/Prelude.h"
#include "engine/core/Fields.h"

/// The gifts from the backend whose mails are saved, and which the backend has not yet confirmed dropping. The backend
/// sends a gift at every request until then, and a gift listed here makes no second mail. The list goes up with the
/// mails, so that a device that takes its mailbox from the backend also knows which gifts the account has mailed.
namespace game::PushGifts {

inline constexpr std::string_view KEY = "push_gifts_held";

/// As stored under `KEY`, and as it goes up.
struct Record {
    std::vector<std::string> listUniqueIndex;
    FIELDS(listUniqueIndex);
};

/// The ids, oldest first.
std::vector<std::string> Held();
bool IsHeld(std::string_view id);
/// In the frame that saves the gift's mail, so that both reach the disk or neither.
void Hold(const std::string& id);
/// Once the backend has dropped them.
void Release(const std::vector<std::string>& ids);

/// Sends the held ids to the backend in the first frame after they have all reached the disk, if there are any. A
/// confirmation that is not answered with their release goes again as soon as the game is back online, and every few
/// seconds while it stays so, until the backend has dropped them.
void ConfirmWhenSaved();

} // namespace game::PushGifts
