/*
 * Builds the loading screen on a canvas of its own: a striped awning, the logo with goods on a
 * shelf, and a foot with a progress bar and a tip. LoadingPanel gets the tip and version labels,
 * both empty at first. refs.uiManager and its languagePanel have to be set before the call, since
 * the language panel is read from there at once.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/Panels.h"
#include "engine/text/Fonts.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"

namespace sl {

using namespace ui;

namespace {

constexpr Color kDeepTeal = Color::Hex(0x073F3A);
constexpr Color kWood = Color::Hex(0xE9B877);
constexpr float kShelfWidth = 1160;

void BuildBackdrop(Node screen) {
    auto wall = Scrim(screen, theme::kBrand);
    wall->SetStyle({.gradient = {1.05f, 0.55f}});
    Patch(wall, "Glow", Color::Hex(0x5FE0C4, 0.4f), At(Anchor::Center, {0, 60}).Size(1300, 560))
        ->SetStyle({.radius = BoxStyle::kRound, .blur = 260});

    // Each stripe is a pill with its upper end off the screen, which leaves the scallop.
    constexpr int kStripesEachWay = 11;
    constexpr Vec2 kStripe{150, 380};
    // All shadows are laid before the first stripe, so that none falls over a neighbouring stripe.
    for (const bool shadows : {true, false}) {
        for (int i = -kStripesEachWay; i <= kStripesEachWay; ++i) {
            // In C++ an odd negative i gives i % 2 == -1, so the test against 0 alternates the
            // colours on both sides of the middle.
            const Color color = shadows ? kDeepTeal.WithAlpha(0.3f) : i % 2 == 0 ? theme::kAction : theme::kPaper;
            // A shadow ends 190 below the top edge (190 − 380) and its stripe at 170, so 20 of the
            // shadow stays visible.
            const Vec2 at{float(i) * kStripe.x, kStripe.y / 2 + (shadows ? 0 : 20)};
            // One wider than the spacing, so that neighbours overlap and no gap shows between
            // them.
            Patch(wall, "Stripe", color, At(Anchor::Top, at).Size(kStripe.x + 1, kStripe.y))
                ->SetStyle({.radius = BoxStyle::kRound, .gradient = {0.72f, 1.04f}});
        }
    }
}

void BuildLogo(Node column) {
    constexpr TextStyle kLogo = theme::kPlateTitle.Sized(200, 200).Outlined(14, kDeepTeal).Shadowed(14, kDeepTeal);
    auto words = Row(column, "Logo", Fit(), {.gap = 48});
    Label(words, "Shelf", Plain("Shelf"), kLogo.Colored(theme::kPaper));
    Label(words, "Life", Plain("Life"), kLogo.Colored(theme::kAction));

    auto shelf = Column(column, "Shelf", Width(kShelfWidth), {.gap = -6});
    auto goods = Row(shelf, "Goods", Fit(), {.gap = 14});
    float delay = 0;
    for (const char* emoji : {"🥖", "🥛", "🍎", "🧃", "🥫", "🧀", "🍯", "🍍"}) {
        auto unit = Picture(goods, "Unit", EmojiSprite(emoji), Sized(120, 120).Pivot(Anchor::Bottom));
        unit->gameObject->Add<UIShowUp>().delay = delay;
        // Each item starts 0.1 after the one before, the eighth at 0.7.
        delay += 0.1f;
    }
    auto plank = Patch(shelf, "Plank", kWood, Wide().Height(30));
    plank->SetStyle({.radius = 10,
                     .gradient = {1.08f, 0.8f},
                     .shadow = 22,
                     .shadowDrop = 16,
                     .shadowColor = kDeepTeal.WithAlpha(0.6f)});
}

}  // namespace

void BuildLoadingScreen(GameObject& root, SceneReferences& refs) {
    auto screen = ScreenCanvas(root, "Loading", order::kLoading);
    auto& loading = screen->Add<LoadingPanel>();
    refs.loadingPanel = loading;
    loading.languagePanel = refs.uiManager->languagePanel;

    BuildBackdrop(screen);
    BuildLogo(Column(screen, "Title", At(Anchor::Center, {0, 90}), {.gap = 12}));

    auto foot = Column(screen, "Foot", At(Anchor::Bottom, {0, 96}).Width(1400), {.gap = 20});
    auto meter = Meter(foot, "Progress", theme::kAction, Width(720), kDeepTeal);
    // The bar runs on time alone, to full in loadTime, and does not follow any work being done.
    TweenFill(*meter, 1, loading.loadTime).SetEase(ease::InOutSine);
    loading.tip = Label(foot, "Tip", {}, theme::kPlateBody.Aligned(Anchor::Top), Wide().Height(88));
    loading.version =
        Label(screen, "Version", {}, theme::kPlateCaption, At(Anchor::BottomRight, {-theme::kMargin, theme::kMargin}));
}

}  // namespace sl
