/*
 * Keeps the one pointer to the screens in use, which starts at a RunScreens whose calls do
 * nothing, so that Get can be called before Set.
 */
#include "battle/RunScreens.h"

namespace game {
namespace {

RunScreens*& Slot() {
    static RunScreens none;
    static RunScreens* screens = &none;
    return screens;
}

} // namespace

RunScreens& RunScreens::Get() {
    return *Slot();
}

// Only the address is kept, so the screens must outlive every later use of Get.
void RunScreens::Set(RunScreens& screens) {
    Slot() = &screens;
}

} // namespace game
