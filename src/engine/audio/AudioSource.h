#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace sl {

/// Plays one sound at a time. How far it has got follows unscaled time, not the device, so that a replay is exact
/// and a silent game behaves like any other. The fields can be changed while it plays; disabling it stops it.
class AudioSource final : public Component {
public:
    SoundPtr clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    /// Heard from where the object is, fading with distance.
    bool positional = false;
    bool playOnEnable = false;

    /// Starts `clip` from its beginning, or goes on with it after Pause. Does nothing while disabled.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    State state = State::Stopped;
    /// Names this playing of a clip to the audio system.
    uint32_t voice = 0;
};

}  // namespace sl
