#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class LevelUpGrowthBox;
class LevelUpLicenseBox;
class Text;
class UIAppearFromRight;
class UIFadeZoomIn;

struct LevelUpPrize {
    int level = 0;
    int energy = 0;
    int money = 0;
};

/// Celebrates a new level, shows what it puts on sale and pays its prize. The game is paused while it is up.
class LevelUpPanel final : public Component {
public:
    Ref<UIAppearFromRight> title;
    /// The level, the lists, the prizes and the buttons: what pops out when the panel closes.
    std::vector<Ref<UIFadeZoomIn>> popIns;
    Ref<Text> levelText, energyText, moneyText;
    Ref<LevelUpLicenseBox> licenseBox;
    Ref<LevelUpGrowthBox> growthBox;
    Ref<GameObject> unlockBox, rewardPanel, tapToContinue;

    /// A prize that arrives while another is on show waits its turn.
    void OpenLevelUp(LevelUpPrize prize);
    void Continue() { ClaimReward(1); }
    void ClaimX2();
    /// It is up, or about to come back with the next prize.
    bool Busy() const { return gameObject->ActiveSelf() || !prizes.empty(); }

private:
    void OnDisable() override;
    void ShowNextPrize();
    void ShowUnlocks(int level);
    Routine IE_AutoClose();
    /// Pays the prize on show, once, and closes.
    void ClaimReward(int multiplier);
    /// Pays every prize not yet taken, once over.
    void PayWhatIsLeft();
    void Pay(const LevelUpPrize& prize, int multiplier);
    void CloseLevelUp();

    /// The first is on show, until it is claimed.
    std::deque<LevelUpPrize> prizes;
    bool claimed = false;
    bool listensForQuit = false;
};

}  // namespace sl
