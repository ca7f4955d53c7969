/*
 * Rebuilds the consent text from numbered paragraphs at each showing, clearing the old ones first
 * so that none appear twice.
 */
#include "title/UIPopupGDPR_v2.h"

#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr int kMostParagraphs = 40;

} // namespace

REGISTER(UIPopupGDPR_v2, paragraph, paragraphs);

void UIPopupGDPR_v2::OnShow(const IParams*) {
    txtTitle->SetText(STR::TXT_TOS_TITLE());
    txtAgree->SetText(STR::TXT_TOS_AGREE());
    paragraphs->DestroyChildren();
    for (int i = 0; i < kMostParagraphs; ++i) {
        const std::string key = "TXT_TOS_BODY_" + ToText(i, "D2"), text = STR::To(key);
        // A text that is "0" or just its key adds no paragraph; the loop goes on, so gaps in the
        // numbering are allowed.
        if (text != "0" && text != key) paragraph.Instantiate(paragraphs)->SetText(text);
    }
}

} // namespace game
