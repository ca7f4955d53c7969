/*
 * Keeps the chapter given to Set, so that a tap on the card can open the summary for it.
 */
#include "lobby/drone/PanelDronChangeInfo.h"

#include "account/events/CDBDron.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(PanelDronChangeInfo, btnChapterInfo, goNewChapter);

void PanelDronChangeInfo::OnStart() {
    SetEventOnClick(btnChapterInfo, [this] {
        // Selected before the panel changes, since the summary takes its destination from CDBDron
        // when it is shown.
        CDBDron::SetSelectIndex(chapter);
        PanelManager::Instance().ChangePanel(PANEL::DRON);
    });
}

void PanelDronChangeInfo::Set(int chapterIndex, bool isNew) {
    chapter = chapterIndex;
    goNewChapter->SetActive(isNew);
    PanelChapterInfo::Set(chapterIndex);
}

} // namespace game
