/*
 * Builds the strip along the top of the HUD and the row of shortcuts below it, and hands the parts
 * to the objects that drive them. Level, cash and energy go on the HUD in a box with its own
 * sorting order; the rest goes on ui.consistentUI, which must be set before BuildTopRow or
 * BuildShortcuts runs. The helpers return the innermost text or image, and their callers climb to
 * plates, tracks and pop-ups with Parent(), so the nesting must not change unnoticed. The clock
 * and gift slots are returned empty for the caller to fill.
 */
#include "content/screens/hud/HudParts.h"
#include "game/core/GameSpeedManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/hud/InfoBar.h"
#include "game/hud/StoreCleanBar.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kRowTop = -30, kRowHeight = 84;
constexpr float kLevelWidth = 350, kClockWidth = 330, kCleanWidth = 330, kCashWidth = 320, kEnergyWidth = 220;
// Left edges are chained: the clock starts at kMargin + 350 + kGap, and cleanliness a further 330
// + kGap along. Changing a width moves what stands to its right.
constexpr float kClockLeft = theme::kMargin + kLevelWidth + theme::kGap;
constexpr float kCleanLeft = kClockLeft + kClockWidth + theme::kGap;
// Counted inwards from the right edge, leaving kMargin + kControlSize for the settings button.
constexpr float kEnergyRight = theme::kMargin + theme::kControlSize + theme::kGap;
constexpr float kCashRight = kEnergyRight + kEnergyWidth + theme::kGap;
constexpr float kMedallion = 60;
// In a row 84 high, 8 above and 8 below leave 68, enough for the medallion of 60.
constexpr Flow kPlateFlow{.gap = 14, .padding = {12, 8, 22, 8}};
constexpr Color kQuietTile = Color::Hex(0x334252);
constexpr Color kCashGreen = Color::Hex(0x27A85B);
constexpr Color kDecorViolet = Color::Hex(0xBBA4FF);

RectPlace FromLeft(float left, float width) {
    return At(Anchor::TopLeft, {left, kRowTop}).Size(width, kRowHeight);
}

RectPlace FromRight(float right, float width) {
    return At(Anchor::TopRight, {-right, kRowTop}).Size(width, kRowHeight);
}

/// A thin bar. Returns the part that fills.
Ref<Image> Gauge(Node parent, Color color) {
    // The fill has to stay a direct child of the track: BuildCleanBar finds the track as the
    // fill's parent.
    auto track = Patch(parent, "Track", kWhite.WithAlpha(0.2f), Wide().Height(16), BoxStyle::kRound);
    return Patch(track, "Fill", color, Fill(), BoxStyle::kRound);
}

/// The difference that hangs under a plate for a moment. The pop-up is the text's parent.
Ref<Text> Difference(Node plate) {
    // At keeps the pop-up out of the plate's row, so it takes none of its width. Its top right
    // corner lies 16 in from the plate's right edge and 16 above the bottom one, so the two
    // overlap a little.
    auto popUp = Patch(plate, "Difference", kDeepPlate, At(Anchor::BottomRight, {-16, 16}).Pivot(Anchor::TopRight),
                       BoxStyle::kRound);
    Row(popUp, {.padding = {18, 3}});
    auto& slide = popUp->gameObject->Add<UIAppearFromBellow>();
    slide.deltaY = -24;
    slide.moveDuration = 0.2f;
    popUp->gameObject->SetActive(false);
    return Label(popUp, "Value", {}, theme::kPlateLabel.Sized(30));
}

// The text is a direct child of the plate, so a caller gets the plate as its Parent(). It grows
// over what the medallion leaves: for cash, 320 - 12 - 22 - 60 - 14 is 212 units.
Ref<Text> Counter(Node parent, std::string name, Icon icon, Color color, const RectPlace& place, std::string zero) {
    auto plate = Row(Plate(parent, std::move(name), place), kPlateFlow);
    Medallion(plate, "Icon", icon, color, Sized(kMedallion, kMedallion));
    return Label(plate, "Amount", Plain(std::move(zero)), theme::kPlateHeading.Right(), Grow());
}

InfoBar& BuildInfoBar(GameObject& hud) {
    auto box = Group(hud, "InfoBar", Fill());
    box->Add<SortOverride>(order::kInfoBar);
    auto& bar = box->Add<InfoBar>();

    bar.levelBox = Row(Plate(box, "Level", FromLeft(theme::kMargin, kLevelWidth)), kPlateFlow);
    Medallion(bar.levelBox, "Icon", Icon::Star, theme::kAction, Sized(kMedallion, kMedallion));
    auto progress = Column(bar.levelBox, "Progress", Grow(), {.gap = 4});
    auto words = Row(progress, "Words", Wide(), {.gap = 8});
    bar.storeLevelText = Label(words, "Level", "hud.level", theme::kPlateLabel.Sized(30).Left(), Grow());
    bar.expAddValue = Label(words, "Gain", {}, theme::kPlateLabel.Sized(28).Colored(theme::kGold));
    // The text's own object is the one to switch here. Cash and energy have a pop-up around the
    // text, so there it is the parent.
    bar.expAdd = bar.expAddValue->gameObject;
    bar.expAdd->SetActive(false);
    bar.expFill = Gauge(progress, theme::kAction);

    bar.cash = Counter(box, "Cash", Icon::Dollar, kCashGreen, FromRight(kCashRight, kCashWidth), "0.00");
    bar.addBarCashValue = Difference(bar.cash->gameObject->Parent());
    bar.addBarCash = bar.addBarCashValue->gameObject->Parent();

    bar.energy = Counter(box, "Energy", Icon::Bolt, theme::kEnergy, FromRight(kEnergyRight, kEnergyWidth), "0");
    bar.energyBox = bar.energy->gameObject->Parent();
    bar.addBarEnergyValue = Difference(bar.energyBox);
    bar.addBarEnergy = bar.addBarEnergyValue->gameObject->Parent();
    return bar;
}

StoreCleanBar& BuildCleanBar(Node layer) {
    auto box = Group(layer, "Cleanliness", FromLeft(kCleanLeft, kCleanWidth));
    auto& clean = box->Add<StoreCleanBar>();
    clean.bar = Row(Plate(box, "Plate", Fill()), {.gap = 14, .padding = {20, 8}});
    clean.icon = Symbol(clean.bar, "Icon", Icon::Broom);
    auto progress = Column(clean.bar, "Progress", Grow(), {.gap = 4, .align = Anchor::Left});
    clean.status = Label(progress, "Status", {}, theme::kPlateLabel.Sized(32), Fit());
    clean.statusJiggle = clean.status->gameObject->Add<Jiggle>();
    clean.statusJiggle->deltaSize = 0.06f;
    clean.fg = Gauge(progress, kWhite);
    clean.bg = clean.fg->gameObject->Parent()->Get<Image>();
    clean.progressBar = clean.bg->gameObject->Add<ProgressBar>();
    clean.progressBar->fill = clean.fg;

    // Stands outside the row and covers the broom: that spans 20 to 68 from the left and this disc
    // 12 to 76, so both are centred on 44 and nothing shifts when the alert appears.
    clean.fireAlert =
        Medallion(clean.bar, "Fire", Icon::Fire, theme::kDanger, At(Anchor::Left, {12, 0}).Size(kMedallion + 4))
            ->gameObject;
    clean.fireAlert->Add<UIShake>().interval = 1;
    clean.fireAlert->SetActive(false);
    return clean;
}

}  // namespace

Ref<Button> QuietShortcut(GameObject& row, std::string name, Icon icon, const LocalizedString& text, Color color,
                          float width) {
    const auto button = TileButton(row, std::move(name), icon, text, kQuietTile, Sized(width, kShortcutSize));
    // TileButton gives icon and words one colour to suit the tile. Only the icon is changed here,
    // so the words keep theirs.
    button->icon->SetColor(color);
    return button;
}

Ref<GameObject> BuildTopRow(GameObject& hud, UIManager& ui, SceneReferences& refs) {
    ui.infoBar = BuildInfoBar(hud);
    ui.storeCleanBar = BuildCleanBar(ui.consistentUI);
    // The handler holds refs by reference and reads settingManager at the click, so the manager
    // may be set after this call, but refs must still exist when the handler runs.
    IconButton(ui.consistentUI, "Settings", Icon::Settings, theme::kSlate, At(Anchor::TopRight, Vec2(-theme::kMargin)))
        ->clicked.Subscribe(refs, [&refs] { refs.settingManager->Open(); });
    return Group(ui.consistentUI, "ClockSlot", FromLeft(kClockLeft, kClockWidth));
}

Ref<GameObject> BuildShortcuts(UIManager& ui, GameSpeedManager& speed) {
    auto row = Row(ui.consistentUI, "Shortcuts", At(Anchor::TopRight, {-theme::kMargin, kBelowTopRow}), {.gap = 12});
    ui.shopBtn = TileButton(row, "Shop", Icon::Cart, "hud.shop", theme::kAction, Sized(kShortcutSize, kShortcutSize));
    ui.shopBtnReminder =
        Medallion(ui.shopBtn, "Reminder", Icon::Sparkles, theme::kDanger, At(Anchor::TopRight, {8, 10}).Size(40))
            ->gameObject;
    ui.shopBtnReminder->Add<UIShake>().interval = 6;
    ui.decorBtn = QuietShortcut(*row, "Decor", Icon::Palette, "hud.decor", kDecorViolet);
    // Children line up in the order they are made, so this holds the gift's place between decor
    // and speed-up. Fit lets it take the size of what is put in it.
    auto gift = Row(row, "GiftSlot", Fit());

    auto start = QuietShortcut(*row, "SpeedUp", Icon::FastForward, Plain("×2"), theme::kCyan);
    AdBadge(start);
    start->clicked.Subscribe(speed, &GameSpeedManager::OnSpeedClick);
    speed.speedUpBtn = start->gameObject;

    // Has its own place in the row after the start button and is hidden at first. Its face carries
    // just the timer's text.
    auto stop = BlankButton(row, "StopSpeedUp", theme::kDanger.Shaded(0.88f), Sized(kShortcutSize, kShortcutSize));
    speed.timer = Label(stop->face, "Timer", {}, theme::kPlateLabel.Sized(32).Wrapped(), Fill(6));
    stop->clicked.Subscribe(speed, &GameSpeedManager::OnStopClick);
    speed.stopBtn = stop->gameObject;
    speed.stopBtn->SetActive(false);
    return gift;
}

}  // namespace sl
