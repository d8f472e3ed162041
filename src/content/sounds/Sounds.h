#pragma once

namespace sl {

class AudioManager;

/// Gives the manager its named effects.
void AddEffects(AudioManager& audio);
/// Gives it the day and night tunes, and the level-up stings.
void AddMusic(AudioManager& audio);

}  // namespace sl
