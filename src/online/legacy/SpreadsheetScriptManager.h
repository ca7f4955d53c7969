#pragma once

#include "app/Prelude.h"
#include "services/web/Web.h"

namespace engine {
class Button;
class TextField;
} // namespace engine

namespace game {

/// A reply of the spreadsheet script.
struct SpreadsheetScriptData {
    std::string order, result, msg, value;
    FIELDS(order, result, msg, value)
};

/// A developer's form for trying out a spreadsheet script that keeps accounts and one value for each. Replies go to
/// the log.
class SpreadsheetScriptManager final : public Component {
    COMPONENT(SpreadsheetScriptManager, Component);

public:
    // From the settings: the script, and the tab-separated exports of its service and gift ranges.
    static const std::string& URL();
    static const std::string& URL_SERVICE();
    static const std::string& URL_GIFT();

    void Login();
    /// Registers.
    void Resister();
    void SetValue();
    void Getvalue();
    /// The load test: registers 100,000 accounts, one after the other.
    void SetTest();

    static Task Post(services::WebForm form);
    /// Logs the outcome of an order, and shows the value that "getValue" brought.
    void Response(std::string_view json);

    /// The last reply that `Response` read.
    SpreadsheetScriptData data;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;

private:
    void PostCredentials(std::string order);

    Ref<TextField> IDInput, passInput, ValueInput;
    Ref<Button> btnLogin, btnRegist, btnLoad, btnSave, btnTest;
};

} // namespace game
