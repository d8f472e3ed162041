/*
 * Builds two overlays under the given root, a star rating dialog and an ad break popup, and hands
 * both to the UI manager. The builders only assemble nodes, fill in component fields and connect
 * clicks; what a tap leads to is up to the components. BuildPrompts writes through refs.uiManager,
 * so that has to be set before it is called.
 */
#include "content/screens/PromptScreens.h"

#include "content/screens/Panels.h"
#include "content/screens/SortOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/AdBreak.h"
#include "game/services/RateBox.h"

namespace sl {
namespace {

using namespace ui;

constexpr int kStars = 5;
constexpr float kStarSize = 144;

void BuildStars(Node body, RateBox& box) {
    const auto row = Row(body, "Stars", Fit(), {.gap = 8});
    box.starRow = row->Add<CanvasGroup>();
    auto& stars = row->Add<StarBox>();
    stars.rateBox = box;
    stars.on = theme::kAction;
    stars.off = theme::kSand.Shaded(0.9f);
    // Counting starts at 1, so a tap on the third star calls SetStar(3), and no star can report 0.
    for (int count = 1; count <= kStars; ++count) {
        const auto slot = Group(row, fmt::format("Star{}", count), Sized(kStarSize, kStarSize));
        // The icons are pushed in order, so stars[0] is the one that reports 1. They take the off
        // colour at once, which is why `off` is assigned before the loop.
        stars.stars.push_back(Symbol(slot, "Icon", Icon::Star, stars.off, At(Anchor::Center).Size(kStarSize)));
        // The count is captured by value, because the loop variable is gone by the time of a tap.
        Tappable(slot)->clicked.Subscribe(stars, [&stars, count] { stars.SetStar(count); });
    }
}

RateBox& BuildRateBox(GameObject& root) {
    // It has no close control of its own: the player leaves it by submitting.
    const DialogParts dialog =
        PopUp(root, "RateBox", order::kDialog, {}, {.width = 1080, .icon = Icon::Heart, .closable = false});
    auto& box = dialog.root->Add<RateBox>();
    box.title = dialog.title;
    box.des = Label(dialog.body, "Description", {}, theme::kBody.Sized(38), Wide().Height(96));
    BuildStars(dialog.body, box);

    // The slot takes no room at first. The box gets its Rect together with the full height, a
    // control plus a gap, that the button needs.
    const auto slot = Group(dialog.body, "SubmitSlot", Wide().Height(0));
    box.submitSlot = slot->Get<Rect>();
    box.submitHeight = theme::kControlSize + theme::kGap;
    const auto submit =
        PillButton(slot, "Submit", "rating.submit", theme::kAction, At(Anchor::Bottom).AtLeast(420), Icon::Send);
    PopsIn(submit, 0.5f).delay = 0.2f;
    submit->clicked.Subscribe(box, &RateBox::Submit);
    box.submitbtn = submit->gameObject;
    return box;
}

Ref<GameObject> BuildAdBreak(GameObject& root) {
    const auto popup = Group(ScreenCanvas(root, "AdBreakCanvas", order::kAdBreak), "AdBreak", Fill());
    // Switched off while still empty, so the popup starts hidden.
    popup->SetActive(false);
    popup->Add<AdBreak>();
    PopsIn(popup);
    Scrim(popup);
    const auto card = Row(Card(popup, "Card", At(Anchor::Center), theme::kPaper), Flow{.gap = 32, .padding = {56, 40}});
    constexpr Icon kCoffee{0xE541};
    Medallion(card, "Icon", kCoffee, theme::kBrand, Sized(128, 128));
    Label(card, "Text", "timeForAdBreak", theme::kTitle);
    return popup;
}

}  // namespace

void BuildPrompts(GameObject& root, SceneReferences& refs) {
    refs.uiManager->rateBox = BuildRateBox(root);
    refs.uiManager->adBreak = BuildAdBreak(root);
    root.AddChild("AdBreakManager").Add<AdBreakManager>();
}

}  // namespace sl
