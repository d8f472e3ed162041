#pragma once

#include "engine/storage/Archive.h"

namespace sl {

struct SettingSaveData {
    bool music = true;
    bool sfx = true;
    /// The graphics level, from 0 to 3.
    int graphic = 0;
    float sensitivity = 0.5f;
    /// Written, but never heeded: every launch starts with the cheat button hidden.
    bool cheatActivated = false;

    void Fields(Archive& archive) {
        archive("music", music)("sfx", sfx)("graphic", graphic)("sensitivity", sensitivity);
        archive("cheatActivated", cheatActivated);
    }
};

}  // namespace sl
