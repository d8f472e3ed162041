/*
 * Puts the sound effects behind one audibility test and switches effects and music off and on.
 * Both play calls ask Audible first and then hand the clip to the scene's Audio. The two setters
 * store their flag before raising the event, so a listener that queries the manager sees the new
 * state.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/core/BackgroundMusicSelector.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"

namespace sl {

SoundPtr RandomAudioCollection::GetRandomClip() {
    return audioClips.empty() ? nullptr : rng.Pick(audioClips);
}

void AudioManager::PlayOneShot(const SoundPtr& clip, Vec3 position, float clipVolume, bool ignoreLoading) {
    if (!Audible(ignoreLoading)) return;
    // A clipVolume of -1 stands for the manager's own volume; 0.5 is passed on as 0.5, not scaled
    // by it.
    Scene::Get<Audio>().PlayOneShot(clip, position, clipVolume == kManagerVolume ? volume : clipVolume);
}

void AudioManager::PlayAtPlayer(const SoundPtr& clip, bool ignoreLoading) {
    if (Audible(ignoreLoading)) Scene::Get<Audio>().PlayOneShot(clip, std::nullopt, volume);
}

std::vector<SoundPtr> AudioManager::EverySound() const {
    std::vector<SoundPtr> all{pickUpSound,      putDownSound,      mouseClickSound, itemScanSound, cashierBoxSound,
                              checkoutSound,    itemPlaceSound,    dingSound,       notiSoundInfo, notiSoundSuccess,
                              notiSoundWarning, notiSoundComplete, cleaningSound,   spraySound,    fireSound,
                              carHorn,          coinSound,         cashSound};
    // Sounds left unset stay in the list as null, and one used in two places appears twice.
    for (const auto& list :
         {levelUpMusicCollection.audioClips, bgMusicSelector->dayTracks, bgMusicSelector->nightTracks}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

bool AudioManager::Audible(bool ignoreLoading) const {
    return !muteSfx && (ignoreLoading || Refs().loadingPanel->loaded);
}

void AudioManager::SetMuteSfx(bool mute) {
    muteSfx = mute;
    onMuteSFXChanged.Raise(mute);
}

void AudioManager::SetMuteMusic(bool mute) {
    muteMusic = mute;
    onMuteMusicChanged.Raise(mute);
    bgMusicAS->mute = mute;
    if (mute) {
        bgMusicAS->Pause();
    } else if (!bgMusicAS->IsPlaying()) {
        // A source that is already playing is left alone, so unmuting twice does not restart the
        // tune.
        bgMusicAS->Play();
    }
}

}  // namespace sl
