#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Scene.h"

namespace sl {

class AudioSource;
class Speakers;

/// One playing of a sound.
struct Voice {
    uint32_t id = 0;
    SoundPtr sound;
    float elapsed = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    /// None for a sound that is heard alike from everywhere.
    std::optional<Vec3> position;
};

/// Everything that can be heard, from where the MainCamera is: `Scene::Get<Audio>()`. It is silent until it is given
/// speakers.
class Audio final : public System {
public:
    /// Over everything; 0 silences the game.
    float listenerVolume = 1;
    Speakers* speakers = nullptr;

    /// Null sounds are ignored.
    void PlayOneShot(SoundPtr sound, std::optional<Vec3> position = {}, float volume = 1);
    /// Has the samples of all these made ahead of time, so that each first playing starts on time.
    void Prepare(const std::vector<SoundPtr>& sounds);
    const std::vector<Voice>& Voices() const { return voices; }

private:
    friend class AudioSource;

    uint32_t Begin(SoundPtr sound);
    Voice* Find(uint32_t id);
    void End(uint32_t id);
    void Step(Phase phase) override;

    std::vector<Voice> voices;
    /// Those that own a voice.
    std::vector<Ref<AudioSource>> sources;
    uint32_t lastId = 0;
};

}  // namespace sl
