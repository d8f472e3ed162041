/*
 * Passes cheats on to the store database and the game manager, and flips two debug objects by
 * negating their own active flag, so no separate state is kept.
 */
#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// The actions of the developer's cheat panel.
class CheatManager final : public Component {
public:
    Ref<GameObject> fps;
    Ref<GameObject> console;

    void AddMoney(float amount);
    void AddEnergy(int amount);
    void AddExp(int amount);
    void SetLevel(int level);
    void NoAds(bool isNoAds);
    void ToggleFPS() { fps->SetActive(!fps->ActiveSelf()); }
    void ToggleConsole() { console->SetActive(!console->ActiveSelf()); }
};

}  // namespace sl
