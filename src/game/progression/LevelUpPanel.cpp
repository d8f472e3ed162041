#include "game/progression/LevelUpPanel.h"

#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Modal.h"
#include "game/hud/effects/Entrances.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/LevelUpBoxes.h"
#include "game/services/AdsManagerAdmob.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kAutoCloseSeconds = 30;
constexpr float kClosingDelayFactor = 0.5f, kFadeOutDelay = 0.5f;

template <class T>
const T* FirstAtLevel(const std::vector<T*>& list, int level) {
    const auto found = std::ranges::find(list, level, &T::requiredLevel);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

void LevelUpPanel::OpenLevelUp(LevelUpPrize prize) {
    // Hidden until its first prize, the panel gets no hook before then.
    if (!std::exchange(listensForQuit, true)) Host().quitting.Subscribe(*this, &LevelUpPanel::PayWhatIsLeft);
    prizes.push_back(prize);
    ShowNextPrize();
}

void LevelUpPanel::ShowNextPrize() {
    if (prizes.empty() || gameObject->ActiveSelf()) return;
    const LevelUpPrize& prize = prizes.front();
    claimed = false;
    TakeScreen(*this, kPausingFullScreen);
    gameObject->SetActive(true);
    levelText->SetText(std::to_string(prize.level));
    energyText->SetText(std::to_string(prize.energy));
    moneyText->SetText("$" + std::to_string(prize.money));
    rewardPanel->SetActive(prize.money != 0 || prize.energy != 0);
    tapToContinue->SetActive(!rewardPanel->ActiveSelf());
    ShowUnlocks(prize.level);
    Refs().audioManager->PlayAtPlayer(Refs().audioManager->levelUpMusicCollection.GetRandomClip());
    StartRoutine(IE_AutoClose());
}

void LevelUpPanel::ShowUnlocks(int level) {
    const StoreDatabase& database = *Refs().storeDatabase;
    const LicenseSO* license = FirstAtLevel(database.allLicensesData, level);
    std::vector sections{FirstAtLevel(database.allSections, level), FirstAtLevel(database.allStorageSections, level)};
    std::erase(sections, nullptr);

    licenseBox->ClearGrid();
    growthBox->ClearGrid();
    // A level that opens a license and no section shows an empty growth grid beside it.
    const bool opensAny = license || !sections.empty();
    unlockBox->SetActive(opensAny);
    licenseBox->gameObject->SetActive(license);
    growthBox->gameObject->SetActive(opensAny);
    if (license) licenseBox->CreateList(*license);
    growthBox->CreateList(sections);
}

Routine LevelUpPanel::IE_AutoClose() {
    co_await Seconds(kAutoCloseSeconds);
    Continue();
}

void LevelUpPanel::ClaimX2() {
    if (!claimed)
        AdsManagerAdmob::instance->ShowRewardVideo({*this, [this] { ClaimReward(2); }}, Constants::RW_LevelUpx2);
}

void LevelUpPanel::ClaimReward(int multiplier) {
    if (std::exchange(claimed, true)) return;
    const LevelUpPrize prize = prizes.front();
    prizes.pop_front();
    Pay(prize, multiplier);
    CloseLevelUp();
}

void LevelUpPanel::PayWhatIsLeft() {
    // What the auto-close would have paid, so that the quit's save holds it.
    for (const LevelUpPrize& prize : prizes) Pay(prize, 1);
    prizes.clear();
    if (!std::exchange(claimed, true) && gameObject->ActiveSelf()) CloseLevelUp();
}

void LevelUpPanel::Pay(const LevelUpPrize& prize, int multiplier) {
    Refs().storeDatabase->AddEnergy(multiplier * prize.energy, "LevelUpReward", multiplier > 1);
    Refs().storeDatabase->AddCash(float(multiplier * prize.money), "LevelUpReward", multiplier > 1);
}

void LevelUpPanel::CloseLevelUp() {
    title->Close(false, kClosingDelayFactor);
    for (Ref<UIFadeZoomIn> effect : popIns) effect->Close(false, kClosingDelayFactor);
    gameObject->Get<UIFadeUp>()->Close(kFadeOutDelay);
}

void LevelUpPanel::OnDisable() {
    if (prizes.empty()) return ReleaseScreen(*this);
    CallAfter(*this, 0, &LevelUpPanel::ShowNextPrize).Unscaled();
}

}  // namespace sl
