/*
 * Turns sound keys into table rows and passes them on: music to TamAudio, keyed effects to the
 * pooled players of AudioBase, and clicks to TamAudio as one-shots. A key that has a row is marked
 * as reached on the way, even if its music is already playing.
 */
#include "app/audio/Sound.h"

#include "app/Reached.h"
#include "app/audio/AudioBase.h"
#include "app/audio/TamAudio.h"
#include "data/TableManager.h"
#include "data/rows/BattleRows.h"

namespace game {
namespace {

struct PlayingMusic {
    std::string key;
};

const Data_SoundRow* Row(const std::string& key) {
    const Data_SoundRow* row = TableManager::_DATA_SOUND().GetRow(key);
    if (row) Reached::Mark(Reached::Kind::Sound, key);
    return row;
}

} // namespace

void GameManager::PlayBGM(const std::string& key) {
    const Data_SoundRow* row = Row(key);
    if (!row || key == PLAYING_BGM()) return;
    State<PlayingMusic>().key = key;
    // Only 1 in the row's loop column loops; with another value the track plays once.
    TamAudio::Instance().PlayAtClipBGM(TryLoadAsset<AudioClip>(row->m_Path), row->m_Loop == 1, true, row->m_Volume);
}

const std::string& GameManager::PLAYING_BGM() {
    return State<PlayingMusic>().key;
}

void GameManager::PlayFX(const std::string& key, float speed) {
    if (const Data_SoundRow* row = Row(key)) AudioBase::PlayeFX(*row, speed);
}

void GameManager::PlayFX(const AudioClip* clip) {
    if (clip) TamAudio::Instance().PlayAtClipFX(clip, 1);
}

void GameManager::PlayButton() {
    // Clicks take the buffered path, so several in quick succession sound as one.
    if (const Data_SoundRow* row = Row("Eff_btn_common"))
        TamAudio::Instance().PlayAtClipFX(TryLoadAsset<AudioClip>(row->m_Path), row->m_Volume);
}

} // namespace game
