#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Image;
class Text;

/// Cash, energy, level and experience. A change is counted up or down, beside a pop-up of the difference.
class InfoBar final : public Component {
public:
    Ref<Text> cash, energy, storeLevelText;
    Ref<GameObject> addBarCash, addBarEnergy, expAdd;
    Ref<Text> addBarCashValue, addBarEnergyValue, expAddValue;
    Ref<Image> expFill;
    /// The plates that the computer's screen hides while it is open.
    Ref<GameObject> levelBox, energyBox;

    void UpdateCash(bool instant);
    void UpdateEnergy(bool instant);
    void UpdateStoreLevel(int storeLevel, float exp);
    void UpdateStoreLevel(int storeLevel, float exp, int gain);
    void DeactiveAddBar();

private:
    Routine IE_CountCash(float from);
    Routine IE_CountEnergy(int shown);
    Routine IE_ShowExpGain(int gain);

    float targetCash = 0;
    int targetEnergy = 0;
    RoutineHandle cashCount, energyCount, expPopUp;
};

}  // namespace sl
