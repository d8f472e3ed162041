#pragma once

namespace sl {

struct SettingSaveData {
    bool music = true;
    bool sfx = true;
    /// The graphics level, from 0 to 3.
    int graphic = 0;
    float sensitivity = 0.5f;
    /// Written, but never heeded: every launch starts with the cheat button hidden.
    bool cheatActivated = false;
};

}  // namespace sl
