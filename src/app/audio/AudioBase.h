#pragma once

#include "app/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

struct Data_SoundRow;

/// A pooled player of one effect. Each effect has a small pool of its own, which bounds how often it is heard at once.
class AudioBase final : public Component {
    COMPONENT(AudioBase, Component);

public:
    /// Plays the row's effect after its delay, on an idle player if there is one. `speed` is the pitch too.
    static void PlayeFX(const Data_SoundRow& row, float speed);
    /// Makes a player, which survives scene loads.
    static Ref<AudioBase> PlayAudioClip(std::string strName, const AudioClip& clip, Vec3 position, float volume);

    void Set(const AudioClip& clip, float volume);
    /// Plays after that many scaled seconds, and deactivates its object when the clip's length has passed.
    void Play(float fDelay);

private:
    using Pool = std::vector<Ref<AudioBase>>;

    /// The player that is missed least, or none if the pool should grow instead.
    static Ref<AudioBase> Reuse(const Pool& pool);

    Task coPlay(float fDelay);
    Task coSwitchOff();

    Ref<AudioSource> aSource;
    /// The volume of the next play.
    float m_volumn = 1;
    Task m_switchOff;
};

} // namespace game
