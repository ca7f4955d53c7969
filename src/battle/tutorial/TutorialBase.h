#pragma once

#include "account/TutorialRecord.h"

namespace game {

/// A guide that takes the player through steps, and remembers how far they have come. The record is saved under its
/// object's name, so renaming the object starts it over.
class TutorialBase : public Component {
    COMPONENT(TutorialBase, Component);

public:
    static constexpr std::string_view SAVE_STR = TutorialRecord::KEY_PREFIX;
    static constexpr int kSkipped = TutorialRecord::kSkipped;

    using JSONData = TutorialRecord;

    /// The key of its record, which its name ends in.
    std::string SAVE_KEY() const { return TutorialRecord::KeyOf(Name()); }
    /// Reads the record the first time, and returns the step. A player who came with an account skips every tutorial.
    virtual int Load();
    virtual void Save();
    /// Stores the record started over (`TutorialRecord::StartOver`), and leaves the one in memory.
    void ClearData();

    virtual void StartTutorial() { m_isProgress = true; }
    /// Notes that step as complete, and stays at the present one.
    virtual void CompleteCurrentStep(int nClearStep);
    /// Notes that step as complete once, and saves, while it goes on running.
    void NoteComplete(int nStep);
    /// Moves on to the next step. With `isContinue` a tutorial may start that at once.
    virtual void CompleteCurrentStep(bool isContinue);

    virtual bool IsComplete() const { return false; }
    bool IsCompleteStep(int nStep) const;
    /// 0 until loaded.
    int Step() const { return m_jsonData ? m_jsonData->step : 0; }

protected:
    std::optional<JSONData> m_jsonData;
    /// A step is running.
    bool m_isProgress = false;

private:
    /// Reads it if need be.
    JSONData& Record();
};

} // namespace game
