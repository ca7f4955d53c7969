#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

struct Data_Stage_Chapter_StoryRow;

/// The scout's diary: one new page of the story, or all its pages to leaf through.
class UIPopupScenario final : public UIPopupBase {
    COMPONENT(UIPopupScenario, UIPopupBase);

public:
    struct Params : IParams {
        int chapter = 0;
        /// 1 for the page before the chapter, 0 for the one after.
        int isIntro = 0;
        /// Leaf through all pages, as it does without parameters. Those not yet seen are blank.
        bool isLobby = true;
    };

    void OnClickPre() { TurnTo(m_curNumber - 1); }
    void OnClickNext() { TurnTo(m_curNumber + 1); }
    /// Shows that frame.
    void SetPage(int page);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { m_curNumber = 0; }

private:
    /// Closes at once for a page that was seen before.
    void ShowOnce(const Params& params);
    /// Stays where it is if there is no such page.
    void TurnTo(int number);
    void ShowPage(const Data_Stage_Chapter_StoryRow& row, bool isKnown);

    Ref<Button> btnClose, btnPre, btnNext;
    std::vector<Ref<Object>> imgFrames;
    Ref<Label> txtContent, txtPage, txtMissingPage;

    int m_curNumber = 0;
};

} // namespace game
