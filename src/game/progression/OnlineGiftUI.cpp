/*
 * Shows the gifts for time online and runs the popup that claims one. Each milestone widget reads
 * the shared OnlineGift every frame and has the panel redraw its bar when it first finds its gift
 * reached. A tap hands the widget to the panel, which keeps its gift as the selection, and the
 * popup's claim pays that selection at once or after an ad. OnClaimOpen therefore has to run
 * before OnClaim.
 */
#include "game/progression/OnlineGiftUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/hud/Notification.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/OnlineGift.h"
#include "game/services/AdsManagerAdmob.h"

namespace sl {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kCopyScale = 1.3f;
constexpr float kSpeedUpSeconds = 600;
constexpr Color kReachedColor{0, 1, 1, 1};

OnlineGift& Gift() {
    return *Refs().onlineGift;
}

}  // namespace

void OnlineMilestoneUI::Update() {
    const bool reached = Gift().Reached(*data);
    claimed->SetActive(data->Claimed());
    timeText->gameObject->SetActive(!data->Claimed());
    uIShake->SetEnabled(reached && !data->Claimed());
    timeText->SetText(reached ? "Tap to claim!" : HoursMinutesAndSeconds(data->GetTime() - Gift().OnlineTime()));
    // The flag is set only once the gift is reached, so the colour change and the bar's redraw run
    // a single time for each widget.
    if (!reached || std::exchange(changedColor, true)) return;
    TweenColor(*bg, availableColor, kMoveSeconds);
    onlineGiftUI->UpdateVisual();
}

void OnlineMilestoneUI::OnClick() {
    if (data->Claimed()) return ShowWarning(Strings().alreadyClaimed);
    if (!Gift().Reached(*data)) return ShowWarning(Strings().pleaseCombackLater);
    onlineGiftUI->OnClaimOpen(*this);
}

void OnlineGiftUI::OnEnable() {
    speedUpBtn->SetActive(Refs().settingManager->cheatBtn->ActiveSelf());
    UpdateVisual();
}

void OnlineGiftUI::UpdateVisual() {
    const auto& milestones = Gift().giftMilestones;
    const auto reached = std::ranges::count_if(milestones, [](const auto* gift) { return Gift().Reached(*gift); });
    // The bar runs from the first milestone to the last.
    const float steps = float(milestones.size() - 1);
    // With four milestones and two reached, the fill is (2 - 1) / 3, a third. With none reached
    // the value is below zero and is clamped to 0. A lone milestone leaves no span to divide by,
    // so the bar is either empty or full.
    TweenFill(*fill, Clamp01(steps == 0 ? float(reached) : float(reached - 1) / steps), kMoveSeconds);
    // Circles are lit by count from the first, which relies on the milestones being listed by
    // rising time.
    for (int i = 0; i < reached; ++i) TweenColor(*completeCircle[i], kReachedColor, kMoveSeconds);
}

void OnlineGiftUI::OnClose() {
    ClosePanel(*gameObject);
}

void OnlineGiftUI::OnSpeedUp() {
    Gift().SetOnlineTimer(Gift().OnlineTime() + kSpeedUpSeconds);
}

void OnlineGiftUI::OnClaimOpen(const OnlineMilestoneUI& milestone) {
    selectedMilestone = milestone.data;
    OpenPanel(*claimPanel);
    Destroy(selectedCopy);
    // Measured from the centre of itemPos, so the copy starts over the tapped gift and ends at
    // itemPos when its local position reaches zero.
    const Vec2 start = milestone.bg->GetRect().CanvasArea().Center() - itemPos->Get<Rect>()->CanvasArea().Center();
    selectedCopy = Spawn(milestone.copy, itemPos, Vec3(start, 0));
    TweenLocalMove(*selectedCopy->transform, {}, kMoveSeconds);
    TweenScale(*selectedCopy->transform, Vec3(kCopyScale), kMoveSeconds);
}

void OnlineGiftUI::OnClaim(bool rwd) {
    if (!rwd) return Claim(false);
    AdsManagerAdmob::instance->ShowRewardVideo({*this, [this] { Claim(true); }}, Constants::RW_ClaimX2OnlineGift);
}

void OnlineGiftUI::Claim(bool rwd) {
    selectedMilestone->Claim(rwd);
    ClosePanel(*claimPanel);
    UpdateVisual();
}

}  // namespace sl
