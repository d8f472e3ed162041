/*
 * Builds the level-up screen, hidden, and returns its LevelUpPanel with the widgets filled in. A
 * column holds a badge with the title, two lists of unlocks, the prizes with their buttons, and a
 * separate button to go on. The lists and the amounts start empty, and each list gets the function
 * that dresses its cells. The boxes enter in turn, by the delays given to PopIn.
 */
#include "content/screens/LevelUpScreen.h"

#include "content/screens/Festivity.h"
#include "content/screens/Panels.h"
#include "engine/render/Painter.h"
#include "game/hud/effects/Entrances.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/LevelUpBoxes.h"
#include "game/progression/LevelUpPanel.h"

namespace sl {

using namespace ui;

namespace {

constexpr Vec2 kCell{196, 236};

Sprite Rosette() {
    return {PaintedTexture(384, 384, [](Painter& p) {
        const Vec2 center(192);
        // The dark star goes first, 8 off the centre, so that its edge shows past the bright one
        // as thickness.
        p.Star(center + Vec2(0, 8), 180, 152, 16).Fill(Color::Hex(0xB86E00));
        p.Star(center, 180, 152, 16).Fill(Ink::Linear({0, 0}, {0, 384}, {Color::Hex(0xFFE083), theme::kAction}));
        p.Circle(center, 124)
            .FillOutlined(Ink::Linear({0, 60}, {0, 320}, {Color::Hex(0x1BAA99), theme::kBrandText}), kWhite, 9);
    })};
}

Sprite RoomIcon(const char* icon, Color color) {
    return {PaintedTexture(160, 160, [=](Painter& p) {
        p.Circle(Vec2(80), 72).Fill(color);
        p.Icon(icon, Vec2(80), 92).Fill(kWhite);
    })};
}

// Dresses one empty object as a cell; the lists keep this function as their template. Icon and
// name fill the height exactly: 132 + 104 = 236.
void Cell(GameObject& cell) {
    cell.name = "Cell";
    cell.Add<Rect>(Sized(kCell.x, kCell.y));
    PopsIn(cell, 0.4f);
    auto& box = cell.Add<ItemLevelUpBox>();
    box.icon = Picture(cell, "Icon", {}, At(Anchor::Top).Size(132));
    box.itemName = Label(cell, "Name", {}, theme::kLabel.Sized(28).Wrapped().Aligned(Anchor::Top),
                         At(Anchor::Bottom).Size(kCell.x, 104));
}

// Box can be any component with itemParent and cellTemplate. The minimum size of one cell keeps
// the card's shape while the row is still empty.
template <class Box>
Box& UnlockList(Node parent, const char* name, const LocalizedString& heading) {
    const auto card = Column(Card(parent, name, Fit(), theme::kPaper), {.gap = 4, .padding = {20, 4, 20, 14}});
    auto& box = card->Add<Box>();
    Label(card, "Heading", heading, theme::kHeading.Sized(32).Colored(theme::kBrandText));
    box.itemParent = Row(card, "Cells", Fit().AtLeast(kCell.x, kCell.y), {.gap = 4});
    box.cellTemplate = Cell;
    return box;
}

// Registers the effect in popIns as well, so that the panel can reach the boxes that enter this
// way.
void PopIn(LevelUpPanel& panel, Node box, float delay, float startScale) {
    UIFadeZoomIn& effect = PopsIn(box, startScale);
    effect.delay = delay;
    panel.popIns.push_back(effect);
}

Ref<Text> Prize(LevelUpPanel& panel, Node row, const char* name, Icon icon, Color color, float delay) {
    const auto plate = Row(Plate(row, name, Fit().AtLeast(240, 96), 48), {.padding = {12, 0, 32, 0}});
    Medallion(plate, "Icon", icon, color);
    PopIn(panel, plate, delay, 0.5f);
    return Label(plate, "Amount", {}, theme::kPlateTitle);
}

}  // namespace

LevelUpPanel& BuildLevelUp(GameObject& root) {
    const auto screen = Group(ScreenCanvas(root, "LevelUpCanvas", order::kLevelUp), "LevelUp", Fill());
    screen->SetActive(false);
    auto& panel = screen->Add<LevelUpPanel>();
    auto& fade = screen->Add<UIFadeUp>();
    fade.time = 0.2f;
    // The game stands still during the celebration, so a fade on game time would not move.
    fade.ignoreTimescale = true;
    Scrim(screen, Color::Hex(0x0B4A45));
    AddConfetti(screen);

    const auto column = Column(screen, "Column", At(Anchor::Center), {.gap = 20});
    const auto heading = Row(column, "Heading", Fit(), {.gap = 32});
    const auto badge = Group(heading, "Badge", Sized(260, 260));
    AddSunburst(badge, 1500);
    const auto rosette = Picture(badge, "Rosette", Rosette(), Fill());
    panel.levelText = Label(rosette, "Level", {}, theme::kPlateTitle.Sized(104, 72), Fill(48));
    // Starts large and shrinks into place, unlike the boxes below, which grow from 0.5 or 0.8. The
    // delays set the order: 0.1 for rosette and unlocks, 0.25 for cash, 0.35 for energy, 0.45 for
    // the buttons.
    PopIn(panel, rosette, 0.1f, 2.5f);
    const auto title = Label(heading, "Title", "levelUp.title", theme::kOutlined.Sized(104).Colored(theme::kGold));
    panel.title = title->gameObject->Add<UIAppearFromRight>();
    panel.title->deltaX = 300;

    panel.unlockBox = Row(column, "Unlocks", Fit());
    PopIn(panel, panel.unlockBox, 0.1f, 0.8f);
    panel.licenseBox =
        UnlockList<LevelUpLicenseBox>(panel.unlockBox, "License", LocalizedString("levelUp.license").With(""));
    // The heading is the only text in the card at this point, so the search finds it. Cells hold
    // texts too, so look it up before any are added.
    panel.licenseBox->licenseName = panel.licenseBox->gameObject->GetInChildren<Text>();
    panel.growthBox = UnlockList<LevelUpGrowthBox>(panel.unlockBox, "Growth", "levelUp.growth");
    panel.growthBox->sectionIcon = RoomIcon("storefront", theme::kBrand);
    panel.growthBox->storageIcon = RoomIcon("inventory_2", theme::kEnergy);

    panel.rewardPanel = Column(column, "Reward", Fit(), {.gap = 24});
    const auto prizes = Row(panel.rewardPanel, "Prizes", Fit(), {.gap = 24});
    panel.moneyText = Prize(panel, prizes, "Cash", Icon::Cash, theme::kBrand, 0.25f);
    panel.energyText = Prize(panel, prizes, "Energy", Icon::Bolt, theme::kEnergy, 0.35f);
    const auto buttons = Row(panel.rewardPanel, "Buttons", Fit(), {.gap = 24});
    PillButton(buttons, "Continue", "levelUp.claim", theme::kBrand, Width(420), Icon::Check)
        ->clicked.Subscribe(panel, &LevelUpPanel::Continue);
    PillButton(buttons, "ClaimX2", "levelUp.claimTwice", theme::kAction, Width(420), Icon::Ad)
        ->clicked.Subscribe(panel, &LevelUpPanel::ClaimX2);
    PopIn(panel, buttons, 0.45f, 0.8f);

    const auto tap = PillButton(column, "TapToContinue", "language.continue", theme::kAction, Width(420));
    // Calls the same Continue as the button among the prizes, but stands outside rewardPanel, so
    // either can be shown without the other.
    tap->clicked.Subscribe(panel, &LevelUpPanel::Continue);
    panel.tapToContinue = tap->gameObject;
    return panel;
}

}  // namespace sl
