#pragma once

#include "game/core/AudioManager.h"
#include "game/core/BackgroundMusicSelector.h"

namespace sl {

inline std::vector<SoundPtr> EverySound(const AudioManager& a) {
    std::vector<SoundPtr> all{a.pickUpSound,     a.putDownSound,     a.mouseClickSound,  a.itemScanSound,
                              a.cashierBoxSound, a.checkoutSound,    a.itemPlaceSound,   a.dingSound,
                              a.notiSoundInfo,   a.notiSoundSuccess, a.notiSoundWarning, a.notiSoundComplete,
                              a.cleaningSound,   a.spraySound,       a.fireSound,        a.carHorn,
                              a.coinSound,       a.cashSound};
    for (const auto& list :
         {a.levelUpMusicCollection.audioClips, a.bgMusicSelector->dayTracks, a.bgMusicSelector->nightTracks}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

inline std::vector<float> SamplesOf(const Sound& sound) {
    std::vector<float> samples(size_t(sound.seconds * float(sound.sampleRate)) * sound.channels);
    sound.fill(samples);
    return samples;
}

}  // namespace sl
