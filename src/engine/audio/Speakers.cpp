/*
 * Follows a list of voices with a fixed pool of OpenAL sources. Open makes the context current,
 * which the constructor's calls and the bank's workers need. Each Play first releases the channels
 * whose voice is no longer listed, then finds a channel for each voice, through Begin if it is
 * new, and passes on its place, gain, looping and pause. Channels refer to voices by id, where 0
 * means unclaimed.
 */
#include "engine/audio/Speakers.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace sl {
namespace {

constexpr size_t kChannels = 48;
/// A positional sound is at its full volume up to this many metres away.
constexpr float kFullVolumeDistance = 4;
/// How far the device may lag behind the frame clock before the sound skips ahead or is cut off.
constexpr float kSlackSeconds = 0.4f;

unsigned MakeBuffer(const Sound& sound) {
    // Whole frames are counted before the channels are multiplied in, so a stereo buffer has no
    // half frame: 0.5 s at 44100 Hz gives 22050 frames, or 44100 floats. They start at zero, so
    // whatever a failed `fill` did not write is silence.
    std::vector<float> samples(size_t(double(sound.seconds) * sound.sampleRate) * sound.channels);
    try {
        if (sound.fill) sound.fill(samples);
    } catch (const std::exception& error) {
        Log::Loss("The sound {} could not be made: {}", sound.name, error.what());
    }
    std::vector<int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(),
                           [](float sample) { return int16_t(std::clamp(sample, -1.f, 1.f) * INT16_MAX); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(int16_t)), sound.sampleRate);
    return buffer;
}

/// On a machine with no sound card the drivers print a page of complaints, which would bury the game's own messages.
ALCdevice* OpenDeviceQuietly() {
    const int usual = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(usual, STDERR_FILENO);
    close(usual);
    close(nowhere);
    return device;
}

bool Sounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Sources are relative to the listener, so a place is turned into the listener's own axes here. A
// voice without one sits at the listener and does not fade.
void Adjust(ALuint source, const Voice& voice, const Speakers::Listener& listener) {
    const Vec3 offset =
        voice.position ? glm::inverse(listener.rotation) * (*voice.position - listener.position) : Vec3();
    // The device's space is right-handed.
    alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcef(source, AL_GAIN, std::max(voice.volume, 0.f));
    alSourcei(source, AL_LOOPING, voice.loop);
}

}  // namespace

std::unique_ptr<Speakers> Speakers::Open() {
    ALCdevice* device = OpenDeviceQuietly();
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Info("There is no sound device, so the game is silent.");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Speakers>(new Speakers);
}

Speakers::Speakers() : bank(MakeBuffer), channels(kChannels) {
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(channel.source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    }
}

Speakers::~Speakers() {
    // Sources go first, as OpenAL does not delete a buffer that a source still holds. All then
    // waits for the workers, which need the context destroyed below.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const unsigned buffer : bank.All()) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

Speakers::Channel* Speakers::Begin(const Voice& voice) {
    const unsigned buffer = bank.Buffer(voice.sound);
    if (!buffer) return nullptr;
    const auto free = std::ranges::find_if(
        channels, [](const Channel& channel) { return !channel.voice && !Sounding(channel.source); });
    if (free == channels.end()) return nullptr;
    // A channel released while ending may have been left paused, and OpenAL changes the buffer
    // only of a stopped or unstarted source.
    alSourceStop(free->source);
    alSourcei(free->source, AL_BUFFER, ALint(buffer));
    // A voice 0.2 s old still starts from its beginning, while one 3 s old, whose samples came
    // late, joins at 3 s.
    alSourcef(free->source, AL_SEC_OFFSET, voice.elapsed > kSlackSeconds ? voice.elapsed : 0);
    free->voice = voice.id;
    // Marked as paused so that Play sees a change and starts the source, unless the voice is
    // itself paused.
    free->paused = true;
    return &*free;
}

void Speakers::Play(std::span<const Voice> voices, const Listener& listener) {
    alListenerf(AL_GAIN, listener.volume);
    // Released before new voices are served, so that a channel stopped here can be taken in the
    // same call.
    for (Channel& channel : channels) {
        if (!channel.voice || std::ranges::count(voices, channel.voice, &Voice::id)) continue;
        if (!channel.ending) alSourceStop(channel.source);
        channel.voice = 0;
    }
    for (const Voice& voice : voices) {
        const auto found = std::ranges::find(channels, voice.id, &Channel::voice);
        Channel* channel = found == channels.end() ? Begin(voice) : &*found;
        if (!channel) continue;
        Adjust(channel->source, voice, listener);
        channel->ending = !voice.loop && voice.sound->seconds - voice.elapsed < kSlackSeconds;
        if (std::exchange(channel->paused, voice.paused) == voice.paused) continue;
        voice.paused ? alSourcePause(channel->source) : alSourcePlay(channel->source);
    }
}

}  // namespace sl
