#pragma once

#include <string>

#include "app/Prelude.h"

namespace game {

class UIPopupMessage;

/// Keeps the player from being given what the save cannot keep. While the save cannot be written, a tap on any button
/// but the one that closes the notice does nothing, and the notice says why, names the folder and tells the remedy:
/// nothing is granted, bought or claimed. The notice shows as soon as a commit fails too, and goes once the disk takes
/// writes again; then the game goes on as it was.
namespace SaveGuard {

/// Guards every button, and follows the store. Once for each engine, before the first scene.
void Install();

/// Whether what is given now reaches the disk, with what else this frame writes: asks the disk while no trouble is
/// known, and waits for the store's own retries while one is. The first false for a trouble shows the notice. For
/// grants that come without a tap, which wait while it is false.
bool Ready();

/// Gives now what `grant` gives if it reaches the disk, else once the disk takes writes again, in the order asked;
/// meanwhile the notice shows. For what comes after the tap that asked for it, as an ad's bonus does.
void WhenReady(Callback<> grant);

/// The notice for the store's present trouble; empty while there is none.
std::string Message();

/// Shows the notice on this message box: for a scene without a registry of popups, which hears of it by `Unshown`.
/// With `ok`, its OK calls that, and the notice stays when the trouble is over.
void ShowOn(Ref<UIPopupMessage> box, const std::string& title, Callback<> ok = {});

/// Fires with the notice when it is due and the scene's registry has no message box to show it on.
Event<const std::string&>& Unshown();

} // namespace SaveGuard
} // namespace game
