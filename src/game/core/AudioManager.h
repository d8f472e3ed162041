#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Rng.h"
#include "engine/scene/Component.h"

namespace sl {

class AudioSource;
class BackgroundMusicSelector;

struct RandomAudioCollection {
    std::vector<SoundPtr> audioClips;

    /// Null when there is none.
    SoundPtr GetRandomClip();

private:
    Rng rng;
};

/// The named sounds and the two mute flags. Its object is activated when loading ends, which starts the music.
class AudioManager final : public Component {
public:
    static constexpr float kManagerVolume = -1;

    Ref<AudioSource> bgMusicAS;
    Ref<BackgroundMusicSelector> bgMusicSelector;
    float volume = 1;
    /// With true for muted.
    Event<bool> onMuteSFXChanged;
    Event<bool> onMuteMusicChanged;

    SoundPtr pickUpSound, putDownSound, mouseClickSound, itemScanSound, cashierBoxSound, checkoutSound, itemPlaceSound;
    SoundPtr coinSound, cashSound;
    SoundPtr dingSound, notiSoundInfo, notiSoundSuccess, notiSoundWarning, notiSoundComplete;
    SoundPtr cleaningSound, spraySound, fireSound, carHorn;
    RandomAudioCollection levelUpMusicCollection;

    /// Silent while effects are muted and, unless told otherwise, until the game has started.
    void PlayOneShot(const SoundPtr& clip, Vec3 position, float clipVolume = kManagerVolume,
                     bool ignoreLoading = false);
    /// The same, for a sound of the interface: heard right where the player is.
    void PlayAtPlayer(const SoundPtr& clip, bool ignoreLoading = false);

    /// Every sound the level can play, but a player's own tune.
    std::vector<SoundPtr> EverySound() const;

    bool MuteSfx() const { return muteSfx; }
    bool MuteMusic() const { return muteMusic; }
    void SetMuteSfx(bool mute);
    void SetMuteMusic(bool mute);

private:
    bool Audible(bool ignoreLoading) const;

    bool muteSfx = false;
    bool muteMusic = false;
};

}  // namespace sl
