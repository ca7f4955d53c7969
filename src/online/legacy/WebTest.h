#pragma once

#include "online/legacy/WebJson.h"

namespace game {

/// Asks the test server for its version as it starts, and shows the answer. For trying out `WebJson`.
class WebTest final : public Component {
    COMPONENT(WebTest, Component);

protected:
    void OnStart() override;

private:
    Task coAskVersion();

    WebJson m_call;
};

} // namespace game
