/*
 * Steps through a page's decorations, swinging the old picture out and the new one in. Open copies
 * the list and finds the starting index, Step moves it, and LoadDecorPreview fills the row and
 * runs the animation. Hiding the panel clears the picture, which is how the next opening knows to
 * show its first one without a swing.
 */
#include "game/computer/DecorPreviewPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/computer/DecorLists.h"
#include "game/hud/effects/Entrances.h"
#include "game/services/TrackerManager.h"

namespace sl {
namespace {

// Slightly longer than one swing of 0.2, so that the old picture has swung out before another step
// is accepted.
constexpr float kSwitchSeconds = 0.21f;
/// Each way.
constexpr float kSwingSeconds = 0.2f;
constexpr float kSwingDegrees = 4;

}  // namespace

void DecorPreviewPanel::Open(DecorSmallPanel& page, DecorSO& focus) {
    decorSmallPanel = page;
    decorList = page.Data();
    // The decoration must be in the page's list. Otherwise the index equals the list's size and
    // at() throws.
    focusIndex = int(std::ranges::find(decorList, &focus) - decorList.begin());
    // Starts afresh, should it still be sliding out.
    gameObject->SetActive(false);
    // The side makes no difference here, since a cleared picture does not swing.
    LoadDecorPreview(true);
}

void DecorPreviewPanel::Close() {
    StopSwing();
    decorPreviewImage->SetSprite({});
    gameObject->Get<UIAppearFromRight>()->Close();
}

void DecorPreviewPanel::Update() {
    if (switchTime > 0) switchTime -= Time::UnscaledDelta();
}

void DecorPreviewPanel::OnDisable() {
    StopSwing();
    decorPreviewImage->SetSprite({});
}

void DecorPreviewPanel::Step(int by) {
    if (switchTime > 0) return;
    const int count = int(decorList.size());
    // Adding the count keeps the sum from going negative: from index 0 of 5, a step of -1 gives 4,
    // and from 4 a step of 1 gives 0.
    focusIndex = (focusIndex + by + count) % count;
    LoadDecorPreview(by < 0);
}

void DecorPreviewPanel::LoadDecorPreview(bool isLeft) {
    DecorSO& focus = *decorList.at(focusIndex);
    // The row changes at once, while the picture and the counter wait for the swing out.
    decorRowCellView->SetData(&focus, *decorSmallPanel);
    StopSwing();
    if (decorPreviewImage->GetSprite()) {
        const Ref<Transform> anchor = isLeft ? effectAnchorLeft : effectAnchorRight;
        const auto swingBack = [this, anchor] {
            ShowFocus();
            fade = TweenAlpha(*decorPreviewImage, 1, kSwingSeconds).Unscaled();
            swing = TweenLocalRotate(*anchor, {}, kSwingSeconds).Unscaled();
        };
        fade = TweenAlpha(*decorPreviewImage, 0, kSwingSeconds).Unscaled();
        swing = TweenLocalRotate(*anchor, Euler(0, 0, isLeft ? kSwingDegrees : -kSwingDegrees), kSwingSeconds);
        swing.Unscaled().OnComplete({*this, swingBack});
    } else {
        decorPreviewImage->SetAlpha(1);
        ShowFocus();
    }
    switchTime = kSwitchSeconds;
    TrackerManager::instance->TrackDecor(focus.serializationKey, Feature_DECOR_TRACK::ACTION_NAME::_preview,
                                         focus.Kind(), "");
    gameObject->SetActive(true);
}

void DecorPreviewPanel::ShowFocus() {
    decorPreviewImage->SetSprite(decorList.at(focusIndex)->preview);
    countText->SetText(fmt::format("{}/{}", focusIndex + 1, decorList.size()));
}

void DecorPreviewPanel::StopSwing() {
    fade.Kill();
    swing.Kill();
    // A killed tween leaves its anchor at whatever angle it had reached, so both are straightened
    // for the next swing.
    effectAnchorLeft->SetLocalRotation({});
    effectAnchorRight->SetLocalRotation({});
}

}  // namespace sl
