/*
 * Holds back taps and grants while the store cannot write, and shows one notice about it. The
 * button gate, the store's trouble event and waiting grants all lead to Tell, which uses the
 * scene's message box or, without one, fires an event. Follow runs when the trouble changes; once
 * it is over, it closes the notice and gives the held grants. The Notice in the engine's state is
 * what they share.
 */
#include "app/SaveGuard.h"

#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/store/Store.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"

namespace game::SaveGuard {
namespace {

struct Notice {
    /// The box that shows it, or showed it last.
    Ref<UIPopupMessage> box;
    std::string text;
    bool lasts = false;
    Event<const std::string&> unshown;
    /// Grants waiting for the disk.
    std::vector<Callback<>> held;
    /// Whether `Ready` has shown the notice for the present trouble: once closed, it does not come back each frame.
    bool toldReady = false;

    // The text is compared because the box can carry other messages: one that has since been given
    // another text no longer counts as the notice, and is not hidden with it.
    bool IsShown() const { return box && box->IsShow() && box->Message() == text; }
};

void Tell() {
    Notice& notice = State<Notice>();
    // The second test lets the text be replaced when one trouble turns into another, such as a
    // full disk into a read-only one.
    if (notice.IsShown() && notice.text == Message()) return;
    if (const auto box = PopupManager::Get<UIPopupMessage>()) return ShowOn(box, STR::TXT_POPUP_MESSAGE_TITLE());
    notice.unshown.Fire(Message());
}

void Follow() {
    if (Store::CurrentTrouble() != Store::Trouble::None) return Tell();
    Notice& notice = State<Notice>();
    notice.toldReady = false;
    if (notice.IsShown() && !notice.lasts) notice.box->Hide();
    // As taps would be let through, just after the disk took a write.
    while (!notice.held.empty() && Store::CurrentTrouble() == Store::Trouble::None) {
        // Copied and removed before the call, because a grant may itself add to the list. If it
        // brings new trouble, the loop stops and the rest stay held in order.
        const Callback<> grant = notice.held.front();
        notice.held.erase(notice.held.begin());
        grant();
    }
}

} // namespace

void Install() {
    Button::SetGate([](const Button& button) {
        const Notice& notice = State<Notice>();
        // The notice's own buttons pass before the store is asked, or the notice could not be
        // closed while saving fails.
        if (notice.IsShown() && notice.box->Holds(button)) return true;
        if (Store::CanSave()) return true;
        Tell();
        return false;
    });
    Store::TroubleChanged().Add(Follow);
}

bool Ready() {
    if (Store::CurrentTrouble() == Store::Trouble::None && Store::TakesWrites()) return true;
    if (!std::exchange(State<Notice>().toldReady, true)) Tell();
    return false;
}

void WhenReady(Callback<> grant) {
    // While others wait, a new grant joins the end without asking the disk, so it cannot overtake
    // them.
    if (State<Notice>().held.empty() && Ready()) return grant();
    State<Notice>().held.push_back(std::move(grant));
    Tell();
}

std::string Message() {
    const std::string folder = Engine::Current().Options().dataDir.string();
    switch (Store::CurrentTrouble()) {
        case Store::Trouble::DiskFull: return Format(STR::TXT_SAVE_DISK_FULL(), folder);
        case Store::Trouble::ReadOnly: return Format(STR::TXT_SAVE_READ_ONLY(), folder);
        case Store::Trouble::None: break;
    }
    return {};
}

void ShowOn(Ref<UIPopupMessage> box, const std::string& title, Callback<> ok) {
    Notice& notice = State<Notice>();
    notice.box = box;
    notice.text = Message();
    // Read before the callback is moved into the box, after which it could be empty.
    notice.lasts = static_cast<bool>(ok);
    box->SetOK(title, notice.text, std::move(ok));
}

Event<const std::string&>& Unshown() {
    return State<Notice>().unshown;
}

} // namespace game::SaveGuard
