/*
 * Plays a random day or night tune and replaces it when night falls or ends, or when the tune runs
 * out. Update decides, ChangeTrack cancels a change under way, and the routine lowers the volume,
 * swaps the clip and raises the volume again. A custom track takes the same path but switches
 * Update's choice off.
 */
#include "game/core/BackgroundMusicSelector.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"

namespace sl {
namespace {

constexpr float kFadeTick = 0.1f;
constexpr float kFadeOutStep = 0.005f;
constexpr float kFadeInStep = 0.1f;

}  // namespace

void BackgroundMusicSelector::Start() {
    // Each launch opens with a tune of its own, without drawing on the rules' chance.
    rng = Rng(~Random().State());
    audioSource->volume = volume;
    Play(rng.Pick(dayTracks));
}

void BackgroundMusicSelector::Update() {
    if (playingCustomTrack) return;
    const bool night = Refs().daynightManager->IsNight();
    // A running change counts as music, since the source may be silent during it; otherwise each
    // frame would start the change anew.
    if (night == isPlayingNightTrack && (audioSource->IsPlaying() || change.Running())) return;
    isPlayingNightTrack = night;
    ChangeTrack(rng.Pick(night ? nightTracks : dayTracks));
}

void BackgroundMusicSelector::PlayCustomTrack(SoundPtr track) {
    playingCustomTrack = true;
    ChangeTrack(std::move(track));
}

void BackgroundMusicSelector::TriggerChangeTrack() {
    // The next Update finds the source silent and picks a tune, unless a custom track is set or a
    // change is running.
    audioSource->Stop();
}

void BackgroundMusicSelector::ChangeTrack(SoundPtr track) {
    change.Stop();
    change = StartRoutine(IE_ChangeTrack(std::move(track)));
}

Routine BackgroundMusicSelector::IE_ChangeTrack(SoundPtr track) {
    while (audioSource->volume > 0) {
        co_await Seconds(kFadeTick);
        audioSource->volume = std::max(0.f, audioSource->volume - kFadeOutStep);
    }
    Play(track);
    while (audioSource->volume < volume) {
        co_await Seconds(kFadeTick);
        audioSource->volume = std::min(volume, audioSource->volume + kFadeInStep);
    }
}

void BackgroundMusicSelector::Play(SoundPtr track) {
    audioSource->Stop();
    audioSource->clip = std::move(track);
    audioSource->Play();
}

}  // namespace sl
