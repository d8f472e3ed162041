/*
 * Runs the rating prompt from its opening to the store's review. A chosen star goes to StarBox,
 * which recolours the row one star after another and at once tells RateBox, where the texts and
 * the submit button follow. The last choice is kept for Submit, which asks for a review only at
 * the top rating. Opening resets that choice, so the first star of each showing is told apart from
 * later ones.
 */
#include "game/services/RateBox.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/TimeManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr int kTopRating = 5;
constexpr int kLeastHappyRating = 4;
constexpr float kStarInterval = 0.1f;
constexpr float kStarRecoverSeconds = 0.3f;
constexpr float kTextFadeSeconds = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kStarRowFadeSeconds = 0.15f;

/// Shrinks, tips and dips, and comes back in its new colour.
void Bounce(Image& star, Color color) {
    // Scale is back after 0.4 s, rotation after 0.45 s and position after 0.5 s. Stars start 0.1 s
    // apart, so the bounces of neighbours overlap.
    Transform& pose = *star.transform;
    TweenColor(star, color, 0.2f);
    TweenScale(pose, Vec3(0.5f), 0.1f).OnComplete({pose, [&pose] { TweenScale(pose, Vec3(1), kStarRecoverSeconds); }});
    TweenLocalRotate(pose, Euler(0, 0, 50), 0.15f).OnComplete({pose, [&pose] {
                                                                   TweenLocalRotate(pose, {}, kStarRecoverSeconds);
                                                               }});
    TweenLocalMove(pose, {0, -80, 0}, 0.2f).OnComplete({pose, [&pose] {
                                                            TweenLocalMove(pose, {}, kStarRecoverSeconds);
                                                        }});
}

void ShowAtOnce(Text& text, const LocalizedString& words) {
    // A fade left running would go on changing the alpha that is set here.
    KillTweens(text, Property::Alpha);
    text.SetAlpha(1);
    text.Bind(words);
}

void FadeTo(Text& text, const LocalizedString& words) {
    // The words are captured by copy, since this runs after the fade out, when FadeTo has
    // returned.
    const auto fadeIn = [&text, words] {
        text.Bind(words);
        TweenAlpha(text, 1, kTextFadeSeconds);
    };
    TweenAlpha(text, 0, kTextFadeSeconds).OnComplete({text, fadeIn});
}

}  // namespace

void StarBox::OnEnable() {
    for (const Ref<Image>& star : stars) star->SetColor(off);
}

void StarBox::SetStar(int star) {
    // Two colourings at once would pull the same stars toward different colours.
    coloring.Stop();
    coloring = StartRoutine(IE_ColorStars(star));
    rateBox->SetStar(star);
}

Routine StarBox::IE_ColorStars(int star) {
    for (int i = 0; i < int(stars.size()); ++i) {
        // Going from four stars to two bounces the first two again, sends the third and fourth
        // back to off and leaves the fifth still, though it takes up its interval.
        if (i < star || stars[i]->GetColor() != off) Bounce(*stars[i], i < star ? on : off);
        co_await Seconds(kStarInterval);
    }
}

void RateBox::OpenRateBox() {
    if (rated || gameObject->ActiveSelf() || TimeManager::instance->pause) return;
    lastStar = 0;
    starRow->SetAlpha(1);
    submitbtn->SetActive(false);
    SetSubmitRoom(0);
    ShowAtOnce(*title, Strings().ratingTitle);
    ShowAtOnce(*des, Strings().ratingDes);
    OpenPanel(*gameObject);
}

void RateBox::SetStar(int star) {
    const int previous = std::exchange(lastStar, star);
    if (previous == 0) {
        submitbtn->SetActive(true);
        Tween(*this, Property::Value, kGrowSeconds, [this](float t) { SetSubmitRoom(submitHeight * t); });
    }
    const bool happy = star >= kLeastHappyRating;
    // The texts change on the first choice and across the line between three and four: from 4 to 5
    // they stay, from 4 to 3 they fade.
    if (previous != 0 && happy == (previous >= kLeastHappyRating)) return;
    FadeTo(*title, happy ? Strings().awesomeTitle : Strings().feedBackTitle);
    FadeTo(*des, happy ? Strings().awesomeDes : Strings().feedBackDes);
}

void RateBox::Submit() {
    TweenAlpha(*starRow, 0, kStarRowFadeSeconds);
    ClosePanel(*gameObject);
    // Set before the save is asked for, so that the world record takes it in. Four stars or fewer
    // leave it false, and the prompt can come again.
    rated = lastStar == kTopRating;
    if (!rated) return;
    Refs().saveManager->SaveWorldThisFrame();
    RateAndReview();
}

void RateBox::RateAndReview() {
    const auto launched = [](bool succeeded) {
        if (!succeeded) Log::Error("The review flow could not be launched.");
    };
    Host().review->RequestFlow({*this, [this, launched](bool succeeded) {
                                    if (!succeeded) return Log::Error("No review flow is to be had.");
                                    Host().review->LaunchFlow({*this, launched});
                                }});
}

void RateBox::SetSubmitRoom(float height) {
    submitSlot->SetPlace(submitSlot->Place().Height(height));
}

}  // namespace sl
