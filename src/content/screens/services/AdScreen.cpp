/*
 * Shows one poster at a time and reports, when it goes, whether its countdown ran out. The screen
 * is built once, hidden, and used again for each ad. Show clears away the last ad, spawns a poster
 * in the frame and starts the countdown, which ends in the same Close that the corner button
 * calls. The modal takes the game's time, so the waits and the bar run on real time.
 */
#include "content/screens/services/AdScreen.h"

#include "content/screens/kit/Controls.h"
#include "content/screens/services/AdArtwork.h"
#include "engine/ui/Interface.h"
#include "game/hud/Modal.h"

namespace sl {
namespace {

using namespace ui;

constexpr int kInterstitialSeconds = 4;
constexpr int kRewardedSeconds = 5;
constexpr float kThanksSeconds = 0.7f;

}  // namespace

Ref<AdScreen> AdScreen::Build(GameObject& canvas) {
    const auto root = Group(canvas, "Ad", Fill());
    root->SetActive(false);
    root->Add<Modal>(Takes{.input = true, .time = true});
    auto& screen = root->Add<AdScreen>();
    screen.frame = Group(root, "Frame", FullScreen());

    Chip(root, "Mark", "ad.mark", theme::kInk, At(Anchor::TopLeft, {40, -56}));
    const auto corner = Row(root, "Corner", At(Anchor::TopRight, {-32, -32}));
    screen.countdown = Row(Plate(corner, "Countdown", Fit(), BoxStyle::kRound), Flow{.padding = {32, 18}});
    screen.icon = Symbol(screen.countdown, "Icon", Icon::Gift, theme::kGold);
    screen.status = Label(screen.countdown, "Status", {}, theme::kPlateLabel);
    IconButton(corner, "Close", Icon::Close, theme::kSlate)->clicked.Subscribe(screen, &AdScreen::Close);
    screen.progress =
        Patch(Group(root, "Edges", FullScreen()), "Progress", kWhite, At(Anchor::Bottom).Wide().Height(14), 0);
    return screen;
}

void AdScreen::Show(const Campaign& campaign, Kind kind, Callback<bool> onClosed) {
    // This has to come first: it answers the previous caller with the previous `watched`, and both
    // are overwritten below.
    Close();
    closed = std::move(onClosed);
    watched = false;
    poster = Spawn([&](GameObject& root) { BuildPoster(root, campaign); }, frame);
    progress->SetColor(campaign.bright);
    progress->SetFill(0);
    countdown->SetActive(kind != Kind::Page);
    gameObject->SetActive(true);
    // A page gets no countdown, so it stays until it is closed and reports false.
    if (kind != Kind::Page) StartRoutine(IE_Countdown(kind));
}

Routine AdScreen::IE_Countdown(Kind kind) {
    const bool rewarded = kind == Kind::Rewarded;
    const int length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    icon->SetIcon(rewarded ? Icon::Gift : Icon::Timer);
    TweenFill(*progress, 1, float(length)).SetEase(ease::Linear).Unscaled();
    // A length of 5 shows 5, 4, 3, 2 and 1 for a second each, while the bar fills over the same
    // five seconds.
    for (int left = length; left > 0; --left) {
        status->Bind(LocalizedString(rewarded ? "ad.rewardIn" : "ad.closesIn").With(left));
        co_await RealSeconds(1);
    }
    // Set before the thanks, so closing the ad during those last 0.7 seconds still counts as
    // watched.
    watched = true;
    if (rewarded) {
        icon->SetIcon(Icon::CheckCircle);
        status->Bind("ad.rewardEarned");
        co_await RealSeconds(kThanksSeconds);
    }
    // A press meant for the close button may be on its way as the ad goes by itself.
    Scene::Get<Interface>().Uncover(gameObject->Get<Rect>()->CanvasArea());
    Close();
}

// Show also calls this before the first ad, when there is no poster and no callback yet, so each
// step must cope with having nothing to end.
void AdScreen::Close() {
    gameObject->SetActive(false);
    // Otherwise the tween of an ad that was closed early would go on filling the bar of the next
    // one.
    KillTweens(*progress, Property::Value);
    Destroy(poster);
    // The member is emptied before the call, so each ad is answered once, and a callback that
    // shows another ad does not lose the new one.
    std::exchange(closed, {})(watched);
}

}  // namespace sl
