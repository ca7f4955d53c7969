#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class CDBWanted;
class UIIconItem;

/// Pages through the bounties. It leads to a bounty's chapter, and claims the reward of one that is beaten.
class UIPopupWanted final : public UIPopupBase {
    COMPONENT(UIPopupWanted, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { m_data.clear(); }

private:
    void SetInfo(const CDBWanted& cdb);
    void TurnPage(int step);
    void Enter();
    void Claim();

    Ref<Button> btnClose, btnLeft, btnRight, btnEnter, btnGet;
    Ref<Image> imgBoss;
    Ref<Label> txtMap, txtName;
    Ref<Object> goComplete, goGetComplete;
    std::vector<Ref<UIIconItem>> iconRewards;

    std::vector<std::shared_ptr<CDBWanted>> m_data;
    int m_curNumber = 0;
};

} // namespace game
