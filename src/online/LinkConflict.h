#pragma once

#include "app/Face.h"
#include "app/Prelude.h"

namespace game {

/// What a link asks of the screens when the platform's account already holds other progress. The title's link popup
/// fills it in before the game starts (`title/UIPopupLinkAccount.cpp`); without it nobody is asked, and the link ends
/// there, unanswered.
class LinkConflict : public Face<LinkConflict> {
public:
    virtual ~LinkConflict() = default;

    /// `answer` gets true to keep this device's progress over the account's, false to switch to the account's.
    virtual void Ask(Callback<bool> answer) {}
};

} // namespace game
