#pragma once

#include "account/CDBMail.h"

namespace game {

/// The mails that can be collected at once without overfilling the inventory: currencies, as many others as there are
/// free places, and those that stack. Costumes and expired mails stay. A mail is judged by its first grant.
std::vector<MailPtr> MailsThatFit();

} // namespace game
