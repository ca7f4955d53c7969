/*
 * Keeps a tutorial's progress in a record that is read on first need and saved after each change.
 * The step tells how far the player is, and the clear list notes single steps independently of it.
 */
#include "battle/tutorial/TutorialBase.h"

#include "account/Account.h"
#include "account/ClaimList.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(TutorialBase);

TutorialBase::JSONData& TutorialBase::Record() {
    if (!m_jsonData) {
        m_jsonData = TutorialRecord::Load(Name());
        // A negative stored step becomes 0, since steps serve as array indices.
        m_jsonData->step = std::max(m_jsonData->step, 0);
    }
    return *m_jsonData;
}

int TutorialBase::Load() {
    if (GameManager::ACCOUNT::IsFristLoginSuccess()) {
        Record().step = kSkipped;
        Save();
    }
    return Record().step;
}

void TutorialBase::Save() {
    TutorialRecord::Save(Name(), Record());
}

void TutorialBase::ClearData() {
    TutorialRecord::StartOver(Name());
}

void TutorialBase::CompleteCurrentStep(int nClearStep) {
    m_isProgress = false;
    Record().listClear.push_back(nClearStep);
    Save();
}

void TutorialBase::CompleteCurrentStep(bool /*isContinue*/) {
    m_isProgress = false;
    // A step at the largest int stays there instead of overflowing.
    Record().step = Math::SaturatingAdd(Record().step, 1);
    Save();
}

void TutorialBase::NoteComplete(int nStep) {
    // A step already noted causes no second entry and no save.
    if (!AddOnce(Record().listClear, nStep)) return;
    Save();
}

bool TutorialBase::IsCompleteStep(int nStep) const {
    // False until the record is loaded, as this query does not load it.
    return m_jsonData && std::ranges::count(m_jsonData->listClear, nStep) > 0;
}

} // namespace game
