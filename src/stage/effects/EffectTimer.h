#pragma once

#include "stage/effects/EffectBase.h"

namespace game {

/// Shows for `fTime` seconds, or until its particles are over.
class EffectTimer : public EffectBase {
    COMPONENT(EffectTimer, EffectBase);

public:
    void Play() override { SetActive(true); }

protected:
    void OnFrame() override {
        if (m_elapse >= fTime) {
            m_elapse = 0;
            End();
        }
        m_elapse += Time::Delta();
    }
    virtual void End() { SetActive(false); }

private:
    float fTime = 1;
    float m_elapse = 0;
};

} // namespace game
