#pragma once

#include "app/Prelude.h"
#include "engine/store/Store.h"

namespace game {

/// The player's choice of graphics.
class GameSetting {
public:
    static constexpr int kHigh = 0, kLow = 1;
    /// The device alone keeps it.
    static constexpr std::string_view kKey = "OPTION_GRAPHIC";

    static GameSetting& Inst() { return State<GameSetting>(); }

    int Graphic() {
        if (!m_graphic) m_graphic = Store::GetInt(kKey, kHigh);
        return *m_graphic;
    }
    void SetGraphic(int option) {
        Store::SetInt(kKey, option);
        m_graphic = option;
    }

private:
    std::optional<int> m_graphic;
};

} // namespace game
