#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Rng.h"
#include "engine/scene/Component.h"

namespace sl {

class AudioSource;

/// Rotates the music between a day list and a night list, with slow fades.
class BackgroundMusicSelector final : public Component {
public:
    Ref<AudioSource> audioSource;
    float volume = 0.3f;
    std::vector<SoundPtr> dayTracks, nightTracks;

    /// Ends the rotation until the next launch.
    void PlayCustomTrack(SoundPtr track);
    void TriggerChangeTrack();

private:
    void Start() override;
    void Update() override;
    void ChangeTrack(SoundPtr track);
    Routine IE_ChangeTrack(SoundPtr track);
    void Play(SoundPtr track);

    bool isPlayingNightTrack = false;
    bool playingCustomTrack = false;
    RoutineHandle change;
    Rng rng;
};

}  // namespace sl
