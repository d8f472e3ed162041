/*
 * Moves a source between stopped, playing and paused, and keeps it in the audio system's list from
 * Play until Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace sl {

void AudioSource::Play() {
    if (!Live()) return;
    Audio& audio = Scene::Get<Audio>();
    const Voice* held = state == State::Paused ? audio.Find(voice) : nullptr;
    if (!held || held->sound != clip) {
        // Play on a source already playing also comes here: its old voice ends and it leaves the
        // list, so the push below does not list it twice.
        Stop();
        if (!clip) return;
        voice = audio.Begin(clip);
        audio.sources.push_back(this);
    }
    state = State::Playing;
}

void AudioSource::Pause() {
    if (IsPlaying()) state = State::Paused;
}

void AudioSource::Stop() {
    if (state == State::Stopped) return;
    state = State::Stopped;
    Audio& audio = Scene::Get<Audio>();
    audio.End(voice);
    std::erase(audio.sources, this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace sl
