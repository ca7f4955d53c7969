/*
 * Reveals a list of objects at fixed intervals and hides them all when the inherited timer calls
 * End. Play starts the reveal as a task, which runs beside that timer.
 */
#include "engine/content/Register.h"
#include "stage/effects/EffectTimer.h"

namespace game {

/// Shows its aims one after another, and then its effects.
class EffectAims final : public EffectTimer {
    COMPONENT(EffectAims, EffectTimer);

public:
    void Play() override {
        SetActive(true);
        // A replay ends the earlier reveal first, so that two never run side by side.
        StopAllTasks();
        Owner().Rotate({0, static_cast<float>(Random::Range(kLeastTurn, kTurnLimit)), 0});
        StartTask(PlayAim());
    }

protected:
    // Left empty so that the base's check for finished particles cannot switch the object off.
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
            // With two aims and one effect, they appear at about 0, 0.3 and 0.6 seconds.
            part->SetActive(true);
            co_await Wait::Seconds(kSecondsApart);
        }
    }

    std::vector<Ref<Object>> listAim, listEffect;
};

REGISTER(EffectAims, listAim, listEffect);

} // namespace game
