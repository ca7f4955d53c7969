// The effects that end by a timer of their own.

#include "engine/content/Register.h"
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

/// Shows its aims one after another, and then its effects.
class EffectAims final : public EffectTimer {
    COMPONENT(EffectAims, EffectTimer);

public:
    void Play() override {
        SetActive(true);
        StopAllTasks();
        Owner().Rotate({0, static_cast<float>(Random::Range(kLeastTurn, kTurnLimit)), 0});
        StartTask(PlayAim());
    }

protected:
    void LateStep() override {}
    void End() override {
        for (const Ref<Object>& part : Parts()) part->SetActive(false);
        SetActive(false);
    }

private:
    static constexpr int kLeastTurn = 30, kTurnLimit = 45;
    static constexpr float kSecondsApart = 0.3f;

    std::vector<Ref<Object>> Parts() const {
        std::vector<Ref<Object>> parts = listAim;
        parts.insert(parts.end(), listEffect.begin(), listEffect.end());
        return parts;
    }

    Task PlayAim() {
        for (const Ref<Object> part : Parts()) {
            part->SetActive(true);
            co_await Wait::Seconds(kSecondsApart);
        }
    }

    std::vector<Ref<Object>> listAim, listEffect;
};

REGISTER(EffectTimer, fTime);
REGISTER(EffectAims, listAim, listEffect);

} // namespace game
