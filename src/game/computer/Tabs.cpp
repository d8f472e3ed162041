/*
 * Moves the pages and markers of both levels of tabs. A click first asks the owner,
 * PCScreenManager or TabPanel, whether the tab is new; the owner deselects the old tab, and the
 * click then brings in the new page and marker. Pages are deactivated only when their exit ends,
 * so each entrance and exit kills the tween before it.
 */
#include "game/computer/Tabs.h"

#include "engine/ui/CanvasGroup.h"
#include "game/computer/PCScreenManager.h"

namespace sl {

namespace {

constexpr float kPageAway = -3000, kPageSeconds = 0.3f;
constexpr float kBarAway = -300, kBarSeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;

Tween SlideTo(GameObject& object, float x, float seconds) {
    return TweenLocalMove(*object.transform, Property::X, x, seconds);
}

// Jumps to the starting place first, so an entrance begins there even if an exit was cut short
// halfway.
Tween SlideIn(GameObject& object, float from, float seconds) {
    object.SetActive(true);
    object.transform->SetLocalPosition(kRight * from);
    return SlideTo(object, 0, seconds);
}

Callback<> Hide(GameObject& object) {
    return {object, [&object] { object.SetActive(false); }};
}

}  // namespace

bool TabPanel::SelectTab(TabBtnHorizontal& tab) {
    if (selectingTabSmall == &tab) return false;
    if (selectingTabSmall) selectingTabSmall->OnDeselect();
    selectingTabSmall = tab;
    return true;
}

void TabPanel::OnSelected() {
    // An exit left running would deactivate the page after it had come back.
    slide.Kill();
    barSlide.Kill();
    tabBar->SetActive(false);
    slide = SlideIn(*gameObject, kPageAway, kPageSeconds);
    // The bar follows once the page is in place: 0.3 seconds for the page, then 0.1 for the bar.
    slide.OnComplete({*this, [this] { barSlide = SlideIn(*tabBar, kBarAway, kBarSeconds); }});
}

void TabPanel::OnDeselected() {
    slide.Kill();
    barSlide.Kill();
    barSlide = SlideTo(*tabBar, kBarAway, kBarSeconds).OnComplete(Hide(*tabBar));
    slide = SlideTo(*gameObject, kPageAway, kPageSeconds).OnComplete(Hide(*gameObject));
}

void TabPanel::Start() {
    // Taken out first, because SelectTab refuses the tab that is already recorded. A page without
    // second-level tabs has null here.
    if (const auto first = std::exchange(selectingTabSmall, nullptr)) first->OnClick();
}

void SmallTabPanel::OnSelected() {
    fade.Kill();
    gameObject->SetActive(true);
    CanvasGroup& group = gameObject->GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksTouches(true);
    // The page before it fades out first.
    fade = TweenAlpha(group, 1, kFadeSeconds).Delay(kFadeSeconds);
}

void SmallTabPanel::OnDeselected() {
    fade.Kill();
    CanvasGroup& group = gameObject->GetOrAdd<CanvasGroup>();
    // Set at once, so that the page takes no touches while it fades for 0.2 seconds.
    group.SetBlocksTouches(false);
    fade = TweenAlpha(group, 0, kFadeSeconds).OnComplete(Hide(*gameObject));
}

void TabButton::ShowMarker(bool shown, bool atOnce) {
    const float seconds = atOnce ? 0 : kFadeSeconds;
    TweenAlpha(*selectedImg, shown ? 1 : 0, seconds);
    TweenLocalMove(*selectedImg->transform, shown ? Vec3() : selectedHidePos, seconds);
    TweenLocalMove(*icon, shown ? iconSelectedPos : Vec3(), seconds);
}

void TabBtn::OnClick() {
    if (!screenManager->SelectTab(*this)) return;
    tabPanel->OnSelected();
    ShowMarker(true);
    if (newIcon) newIcon->SetActive(false);
}

void TabBtn::OnDeselect(bool deselectOnOpen) {
    tabPanel->OnDeselected();
    ShowMarker(false, deselectOnOpen);
    // The badge returns when the player leaves the tab, but not when the tab is changed as the
    // screen opens.
    if (newIcon) newIcon->SetActive(!deselectOnOpen);
}

void TabBtnHorizontal::OnClick() {
    if (!tabPanel->SelectTab(*this)) return;
    // A bookmark has no page to fade in, but it still raises onClick and takes the highlight.
    if (smallTabPanel) smallTabPanel->OnSelected();
    onClick.Raise();
    OnHighlight(true);
}

void TabBtnHorizontal::OnDeselect() {
    if (smallTabPanel) smallTabPanel->OnDeselected();
    OnHighlight(false);
}

void TabBtnHorizontal::OnHighlight(bool highlight) {
    // Asking again for the present state starts no new tweens, so repeated calls do not restart
    // the marker.
    if (std::exchange(highlighted, highlight) != highlight) ShowMarker(highlight);
}

}  // namespace sl
