/*
 * Offers rewarded videos for cash or energy, and scrolls the bank by a fraction of its length, by
 * which each tab tells whether its part is in view.
 */
#include "game/computer/BankPanel.h"

#include "engine/ui/ScrollView.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/Constants.h"

namespace sl {

namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr char kPlacement[] = "RewardedAd";

}  // namespace

void BankPanel::PurchaseCashRwAds() {
    AdsManagerAdmob::instance->ShowRewardVideo(
        {*this, [] { Refs().storeDatabase->AddCash(kReward, kPlacement, true); }}, Constants::RW_FreeCash);
}

void BankPanel::PurchaseEnergyRwAds() {
    AdsManagerAdmob::instance->ShowRewardVideo(
        {*this, [] { Refs().storeDatabase->AddEnergy(kReward, kPlacement, true); }}, Constants::RW_FreeEnergy);
}

float BankPanel::ScrollPosition() const {
    return InverseLerp(0, scrollRect->MaxOffset(), scrollRect->Offset());
}

void BankPanel::OnMove(float pos) {
    // Two glides at once would pull the view to different places. The new one starts from the
    // current position and reads MaxOffset at each step, so it follows a change of length.
    moveTween.Kill();
    moveTween = TweenValue(
        *this, Property::Value, [this] { return ScrollPosition(); },
        [this](float along) { scrollRect->ScrollTo(along * scrollRect->MaxOffset()); }, pos, kGlideSeconds);
}

void BankTabMoveScroll::Update() {
    if (bank->ScrollMoving()) return;
    const float along = bank->ScrollPosition();
    // Half open, so tabs for 0 to 0.5 and 0.5 to 1 are not both lit at 0.5.
    const bool inView = along >= minActive && along < maxActive;
    btn->OnHighlight(inView);
    if (inView) bank->selectingTabSmall = btn;
}

}  // namespace sl
