/*
 * Builds the online gift: a counting component, a shortcut button in the HUD's slot, a panel with
 * a cell for each milestone, and a claim pop-up above it. BuildOnlineGift collects the milestones
 * from the store database first, since the cells and the track are built from that list.
 * OnlineGiftUI sits on the panel and is the meeting point: the cells hold a reference to it, and
 * the claim, close and speed-up buttons call its methods.
 */
#include "content/screens/GiftScreen.h"

#include "content/screens/HudScreen.h"
#include "content/screens/Panels.h"
#include "content/screens/SortOrder.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/OnlineGift.h"
#include "game/progression/OnlineGiftUI.h"

namespace sl {
namespace {

using namespace ui;

constexpr Color kGiftPink = Color::Hex(0xC9357A);
constexpr Color kPalePink = Color::Hex(0xFF8FC1);
constexpr Color kReadyGold = Color::Hex(0xFFE3A1);
/// Wider than its neighbours, for the countdown.
constexpr float kButtonWidth = 172;
constexpr float kCellWidth = 272;
// Shared by the row of cells and the track under it. Both must use the same width and gap, or the
// stops drift away from their cells.
constexpr float kCellGap = 20;

void Amount(Node parent, const char* name, Icon icon, Color color, std::string text, const TextStyle& style) {
    const auto row = Row(parent, name, Fit(), {.gap = 10});
    Symbol(row, "Icon", icon, color, Sized(44, 44));
    Label(row, "Amount", Plain(std::move(text)), style);
}

/// What a milestone gives, down a column.
void BuildContents(Node column, const OnlineGiftMileStone& gift, const TextStyle& style) {
    // In a cell, the padding of 16 on each side leaves 240 of the 272. The negative gap makes
    // products overlap: two take 146 + 146 − 56 = 236, which still fits.
    const auto picture = Row(column, "Picture", Sized(kCellWidth - 32, 150), {.gap = -56});
    if (gift.items.empty()) Medallion(picture, "Gift", Icon::Gift, kGiftPink, Sized(124, 124));
    for (const ProductSO* product : gift.items) Picture(picture, "Product", product->itemIcon, Sized(146, 146));
    if (!gift.items.empty()) {
        Chip(picture, "Cartons", Plain(fmt::format("{} ×{}", IconText(Icon::Box), gift.items.size())), theme::kSlate,
             At(Anchor::BottomRight, {4, -8}));
    }
    Amount(column, "Cash", Icon::Cash, theme::kBrand, fmt::format("${}", gift.cash), style);
    Amount(column, "Energy", Icon::Bolt, theme::kEnergy, std::to_string(gift.energy), style);
}

void BuildCell(Node row, OnlineGiftMileStone& gift, OnlineGiftUI& panel) {
    const auto slot = Group(row, gift.name, Sized(kCellWidth, 396));
    // The slot keeps its place in the row and takes the taps, while the card hangs on an inner box
    // that alone carries the shake.
    const auto shaken = Group(slot, "Shaken", Fill());
    auto& cell = slot->Add<OnlineMilestoneUI>();
    cell.data = &gift;
    cell.onlineGiftUI = panel;
    cell.availableColor = kReadyGold;
    cell.uIShake = shaken->Add<UIShake>();
    cell.uIShake->intensity = 3;
    cell.bg = Card(shaken, "Card", Fill());
    Tappable(slot)->clicked.Subscribe(cell, &OnlineMilestoneUI::OnClick);

    const auto column = Column(cell.bg, Flow{.gap = 10, .padding = 16});
    BuildContents(column, gift, theme::kHeading);
    Divider(column, theme::kInk.WithAlpha(0.12f));
    const auto footer = Group(column, "Footer", Height(56));
    cell.timeText = Label(footer, "Time", {}, theme::kLabel.Sized(32), Fill());
    cell.claimed = Medallion(footer, "Claimed", Icon::Check, theme::kBrand, At(Anchor::Center).Size(56))->gameObject;
    // Dresses an empty object as the gift without its card or footer. It can run long after this
    // function has returned, so it captures the milestone itself, which has to outlive the cell.
    cell.copy = [&gift](GameObject& copy) {
        copy.name = "Copy";
        copy.Add<Rect>(At(Anchor::Center));
        BuildContents(Column(copy, Flow{.gap = 10}), gift, theme::kHeading);
    };
}

/// A bar that passes under the middle of each cell, with a stop and the minutes there.
void BuildTrack(Node body, const std::vector<OnlineGiftMileStone*>& gifts, OnlineGiftUI& panel) {
    const auto track = Row(body, "Track", Fit(), {.gap = kCellGap});
    // From the middle of the first cell to that of the last, so one step fewer than there are
    // gifts: four gifts give 3 × (272 + 20) = 876.
    const float length = float(gifts.size() - 1) * (kCellWidth + kCellGap);
    // Its top is 18 down and it is 20 high, so its middle is at 28, the middle of the 56 high
    // circles.
    const auto bar = Patch(track, "Bar", theme::kSand, At(Anchor::Top, {0, -18}).Size(length, 20), BoxStyle::kRound);
    panel.fill = Patch(bar, "Fill", theme::kBrand, Fill(), BoxStyle::kRound);
    panel.fill->SetFill(0);
    for (const OnlineGiftMileStone* gift : gifts) {
        const auto stop = Column(track, "Stop", Width(kCellWidth), {.gap = 6});
        const auto circle = Patch(stop, "Circle", theme::kCard, Sized(56, 56));
        circle->SetStyle({.radius = BoxStyle::kRound, .border = 8, .borderColor = theme::kBrand});
        panel.completeCircle.push_back(circle);
        Label(stop, "Minutes", LocalizedString("gift.minutes").With(gift->minutes), theme::kLabel);
    }
}

void BuildClaimPopup(GameObject& root, OnlineGiftUI& panel) {
    // One order above the gift panel, so that it covers the panel it belongs to. It is not
    // closable, which leaves the two claim buttons as the ways on.
    const DialogParts popup = PopUp(root, "GiftClaim", order::kDialog + 1, "gift.yours",
                                    {.width = 900, .icon = Icon::Celebration, .color = kGiftPink, .closable = false});
    panel.claimPanel = popup.root;
    panel.itemPos = Group(popup.body, "Gift", Sized(440, 400));
    Patch(panel.itemPos, "Glow", kReadyGold, At(Anchor::Center).Size(380))
        ->SetStyle({.radius = BoxStyle::kRound, .blur = 70});
    Label(popup.body, "Where", "gift.cartons", theme::kCaption.Wrapped(), Wide());
    const auto buttons = Row(popup.body, "Buttons", Wide(), {.gap = 24});
    PillButton(buttons, "Claim", "gift.claim", theme::kBrand, Grow())->clicked.Subscribe(panel, [&panel] {
        panel.OnClaim(false);
    });
    const auto doubled = PillButton(buttons, "ClaimDouble", "gift.claimDouble", theme::kAction, Grow());
    AdBadge(doubled);
    doubled->clicked.Subscribe(panel, [&panel] { panel.OnClaim(true); });
}

Ref<GameObject> BuildPanel(GameObject& root, const std::vector<OnlineGiftMileStone*>& gifts) {
    const DialogParts dialog =
        PopUp(root, "GiftPanel", order::kDialog, "gift.title", {.width = 1560, .icon = Icon::Gift, .color = kGiftPink});
    // On the dialog's root, and made before the cells, which take a reference to it.
    auto& panel = dialog.root->Add<OnlineGiftUI>();
    dialog.close->clicked.Subscribe(panel, &OnlineGiftUI::OnClose);
    Label(dialog.body, "Explanation", "gift.explanation", theme::kBody, Wide());
    const auto cells = Row(dialog.body, "Cells", Fit(), {.gap = kCellGap, .padding = {0, 8}});
    for (OnlineGiftMileStone* gift : gifts) BuildCell(cells, *gift, panel);
    BuildTrack(dialog.body, gifts, panel);

    const auto speedUp =
        IconButton(dialog.window, "SkipTenMinutes", Icon::FastForward, theme::kSlate, At(Anchor::TopLeft, {22, -20}));
    speedUp->clicked.Subscribe(panel, &OnlineGiftUI::OnSpeedUp);
    panel.speedUpBtn = speedUp->gameObject;
    BuildClaimPopup(root, panel);
    return dialog.root;
}

}  // namespace

void BuildOnlineGift(GameObject& root, GameObject& slot, SceneReferences& refs) {
    // Not on the button, which is hidden with the HUD while the counting goes on.
    auto& gift = root.AddChild("OnlineGift").Add<OnlineGift>();
    refs.onlineGift = gift;
    // Keeps the order of the database, which becomes the order of cells and stops along the row.
    for (const auto& asset : refs.storeDatabase->assets) {
        if (auto* milestone = dynamic_cast<OnlineGiftMileStone*>(asset.get())) gift.giftMilestones.push_back(milestone);
    }

    const auto button = QuietShortcut(slot, "Gift", Icon::Gift, Plain("Offline!"), kPalePink, kButtonWidth);
    gift.countDownTimer = button->label;
    gift.btn = button->icon->gameObject->Add<UIShake>();
    gift.giftCount = Badge(button, "Count");
    gift.giftCountVisual = gift.giftCount->gameObject->Parent();
    // The initialiser in the capture runs here, once, so the panel is built now and not at the
    // first tap. The milestone list must be full by this point, since BuildPanel makes cells only
    // for the entries it finds.
    button->clicked.Subscribe(gift, [panel = BuildPanel(root, gift.giftMilestones)] { OpenPanel(*panel); });
}

}  // namespace sl
