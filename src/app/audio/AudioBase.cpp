/*
 * Plays effects through small pools of players, one pool per clip path. PlayeFX picks or makes a
 * player, sets its pitch and volume and hands over to Play, which waits out the delay in a task,
 * starts the source and arms a second task that deactivates the object. A deactivated player stays
 * in its pool and serves a later play.
 */
#include "app/audio/AudioBase.h"

#include "app/audio/TamAudio.h"
#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"

namespace game {
namespace {

constexpr size_t kPoolSize = 6;
/// The share of a clip after which cutting it short goes unnoticed.
constexpr float kNearlyOver = 0.8f;

struct Pools {
    /// By the clip's resource path.
    std::map<std::string, std::vector<Ref<AudioBase>>> hashAudio;
};

} // namespace

REGISTER(AudioBase);

void AudioBase::PlayeFX(const Data_SoundRow& row, float speed) {
    // A row volume of 0.5 with the player's setting at 0.8 gives 0.4. The product is fixed for
    // this play.
    const float volume = row.m_Volume * TamAudio::VolumeFX();
    Pool& pool = State<Pools>().hashAudio[row.m_Path];
    // Players whose object is gone leave the pool first, because Reuse dereferences each entry.
    std::erase_if(pool, [](Ref<AudioBase> player) { return !player; });

    Ref<AudioBase> player = Reuse(pool);
    if (!player) {
        const AudioClip* clip = TryLoadAsset<AudioClip>(row.m_Path);
        if (!clip) return;
        player = pool.emplace_back(PlayAudioClip(row.m_Path, *clip, Vec3::Zero, volume));
    }
    player->aSource->SetPitch(speed);
    player->SetActive(true);
    // A reused player may still be sounding, and would otherwise go on through the delay.
    player->aSource->Stop();
    player->m_volumn = volume;
    player->Play(row.m_Delay);
}

Ref<AudioBase> AudioBase::Reuse(const Pool& pool) {
    for (const Ref<AudioBase> player : pool) {
        if (!player->aSource->IsPlaying()) return player;
    }
    for (const Ref<AudioBase> player : pool) {
        // A clip of 2 seconds may be cut from 1.6 seconds on.
        if (player->aSource->PlayPosition() >= kNearlyOver * player->aSource->Clip()->Length()) return player;
    }
    // With six busy players the one at the front is cut short. With fewer, null makes PlayeFX add
    // another.
    return pool.size() >= kPoolSize ? pool.front() : nullptr;
}

Ref<AudioBase> AudioBase::PlayAudioClip(std::string strName, const AudioClip& clip, Vec3 position, float volume) {
    const auto player = Object::Create(std::move(strName), &TamAudio::Instance().Owner())->AddComponent<AudioBase>();
    player->SetPosition(position);
    player->Set(clip, volume);
    return player;
}

void AudioBase::Set(const AudioClip& clip, float volume) {
    if (!aSource) aSource = Owner().AddComponent<AudioSource>();
    aSource->SetClip(&clip);
    m_volumn = volume;
}

void AudioBase::Play(float fDelay) {
    // What is left of an earlier play must not cut this one short.
    m_switchOff.Stop();
    aSource->SetVolume(m_volumn);
    StartTask(coPlay(fDelay));
}

Task AudioBase::coPlay(float fDelay) {
    co_await Wait::Seconds(fDelay);
    aSource->Play();
    // When the delays of two plays overlap, each gets here, and only the later switch-off may
    // stand.
    m_switchOff.Stop();
    m_switchOff = StartTask(coSwitchOff());
}

Task AudioBase::coSwitchOff() {
    co_await Wait::Seconds(aSource->Clip()->Length());
    SetActive(false);
}

} // namespace game
