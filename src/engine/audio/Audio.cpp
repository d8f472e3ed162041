/*
 * Keeps the list of playing voices and passes it to the speakers at the end of each frame.
 * One-shots are only voices, while an AudioSource owns a voice by id and has its settings copied
 * into it each frame. Voices are timed here, so they end on schedule even without speakers.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/render/Camera.h"

namespace sl {

void Audio::PlayOneShot(SoundPtr sound, std::optional<Vec3> position, float volume) {
    if (!sound) return;
    Begin(std::move(sound));
    voices.back().position = position;
    voices.back().volume = volume;
}

void Audio::Prepare(const std::vector<SoundPtr>& sounds) {
    if (speakers) speakers->Prepare(sounds);
}

uint32_t Audio::Begin(SoundPtr sound) {
    return voices.emplace_back(Voice{++lastId, std::move(sound)}).id;
}

Voice* Audio::Find(uint32_t id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() ? nullptr : &*voice;
}

void Audio::End(uint32_t id) {
    std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

void Audio::Step(Phase phase) {
    if (phase != Phase::EndOfFrame) return;

    for (const Ref<AudioSource>& source : sources) {
        // Not checked for null: a listed source must still have its voice, which the clean-up at
        // the end of this step maintains.
        Voice& voice = *Find(source->voice);
        voice.volume = source->mute ? 0 : source->volume;
        voice.loop = source->loop;
        voice.paused = !source->IsPlaying();
        voice.position = source->positional ? std::optional(source->transform->Position()) : std::nullopt;
    }
    if (speakers) {
        const MainCamera& view = Scene::Get<MainCamera>();
        speakers->Play(voices, {view.Position(), view.Rotation(), listenerVolume});
    }

    for (Voice& voice : voices) {
        // Comes after Play, so a new voice is first handed over at zero.
        if (!voice.paused) voice.elapsed += Time::UnscaledDelta();
        // A sound of no length is left out, as fmod by zero is not a number and would never count
        // as ended.
        if (voice.loop && voice.sound->seconds > 0) voice.elapsed = std::fmod(voice.elapsed, voice.sound->seconds);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.elapsed >= voice.sound->seconds; });
    // Must follow the removal of voices, which is how a source learns that its sound has run out.
    std::erase_if(sources, [this](const Ref<AudioSource>& source) {
        if (!Find(source->voice)) source->state = AudioSource::State::Stopped;
        return source->state == AudioSource::State::Stopped;
    });
}

}  // namespace sl
