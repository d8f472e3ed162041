/*
 * Builds what the player aims and acts with: the pointer with its hold ring, the hint captions,
 * the inspector, the round interact button and the row of context buttons. BuildPointing fills the
 * overlay, and BuildContextButtons fills the part of the UI kept in consistentUI. Buttons that can
 * be held act on the press and report press and release separately to their component. Context
 * buttons are not made here: InteractionBox gets ContextButtonTemplate as the recipe for them.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/ui/Inspection.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/InfoBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/effects/ButtonEffects.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "platform/Platform.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kInteractSize = 184;
constexpr float kContextSize = 156;
// Measured from the bottom right corner. The interact button reaches up to 48 + 184 = 232, so a
// row that starts at 264 clears it by 32.
constexpr Vec2 kContextCorner{-48, 264};
constexpr int kContextSlots = 4;
constexpr float kInspectorIcon = 115;
constexpr float kHintWidth = 880;

// Buttons keep a pointer to this table, which is valid because the table lives as long as the
// program.
constexpr ButtonImageSO kContextIcons{
    .throwIcon = Icon{0xEA33},
    .closeIcon = Icon::Box,
    .openIcon = Icon::Unarchive,
    .takeIcon = Icon::Hand,
    .placeIcon = Icon{0xE258},
    .leaveIcon = Icon::Leave,
    .setPriceIcon = Icon::PriceTag,
    .cleanIcon = Icon::Broom,
    .depositIcon = Icon::Deposit,
    .withdrawIcon = Icon::Wallet,
    .deliveryIcon = Icon::Truck,
    .rotate45Icon = Icon{0xEAAB},
    .rotate5Icon = Icon::RotateRight,
};

Ref<Image> Ring(Node parent, std::string name, const RectPlace& place, float width, Color color) {
    // A clear patch with a round border: only the border is seen, so its width is the thickness of
    // the ring.
    auto ring = Patch(parent, std::move(name), kClear, place);
    ring->SetStyle({.radius = BoxStyle::kRound, .border = width, .borderColor = color});
    return ring;
}

void BuildPointer(UIManager& ui) {
    auto middle = Group(ui.overlay, "Aim", FullScreen());
    Patch(middle, "Pointer", kWhite, At(Anchor::Center).Size(14))
        ->SetStyle({.radius = BoxStyle::kRound, .border = 2.5f, .borderColor = theme::kInk.WithAlpha(0.7f)});
    auto track = Ring(middle, "Hold", At(Anchor::Center).Size(108), 18, theme::kInk.WithAlpha(0.6f));
    // The inset of 3 and the width of 12 center the fill in the track's border of 18, with 3 left
    // on either side.
    ui.holdIndicator = Ring(track, "Fill", Fill(3), 12, theme::kAction);
    // A radial fill lets the ring close bit by bit around the pointer as a hold goes on.
    ui.holdIndicator->SetFillMode(FillMode::Radial);
    // The track is the fill's parent, so hiding it hides both.
    track->gameObject->SetActive(false);
}

/// Words on a pill, which is the text's parent and starts hidden.
Ref<Text> Caption(Node parent, std::string name, Color color) {
    auto pill = Row(Patch(parent, std::move(name), color, Fit().AtMost(kHintWidth), 28), {.padding = {28, 10}});
    pill->SetActive(false);
    // The text is returned and not the pill, since callers need both and can reach the pill as the
    // text's parent.
    return Label(pill, "Text", {}, theme::kPlateLabel.Sized(30).Wrapped());
}

InfoBox& BuildInspector(Node layer) {
    auto plate = Row(Plate(layer, "Inspector", At(Anchor::Bottom, {0, 32}).AtLeast(480).AtMost(960)),
                     {.gap = 20, .padding = {16, 14, 32, 14}, .align = Anchor::Left});
    auto& box = plate->Add<InfoBox>();
    box.icon = Picture(plate, "Icon", {}, Sized(kInspectorIcon, kInspectorIcon));
    auto lines = Column(plate, "Lines", Fit(), {.gap = 8, .align = Anchor::Left});
    box.itemName = Label(lines, "Name", "hud.inspector.name", theme::kPlateLabel.Sized(32).Left());
    box.count = Label(lines, "Count", "hud.inspector.count", theme::kPlateLabel.Sized(32).Left());
    plate->SetActive(false);
    return box;
}

// It moves by its own rule, so it is not one of the kit's buttons.
DynamicButton& BuildInteractButton(Node layer) {
    // The pivot is the middle, so the offset adds half the size: -72 - 92 = -164 and 48 + 92 =
    // 140. The edges thus stay 72 and 48 from the screen's, and a change of scale keeps the disc
    // centered.
    auto disc = Patch(layer, "Interact", theme::kAction,
                      At(Anchor::BottomRight, {-72 - kInteractSize / 2, 48 + kInteractSize / 2})
                          .Pivot(Anchor::Center)
                          .Size(kInteractSize));
    disc->SetStyle({.radius = BoxStyle::kRound,
                    .gradient = {1.12f, 0.92f},
                    .border = 6,
                    .borderColor = kWhite,
                    .shadow = 18,
                    .shadowDrop = 8,
                    .shadowColor = theme::kInk.WithAlpha(0.4f)});
    Symbol(disc, "Icon", Icon::Touch, theme::kInk, At(Anchor::Center).Size(104));
    // The key hint makes sense only where there is a keyboard.
    if (Host().device.isDesktop) {
        auto key = Patch(disc, "Key", theme::kInk, At(Anchor::BottomLeft, {-4, -4}).Size(56), 14);
        Label(key, "Text", Plain("F"), theme::kPlateLabel, Fill());
    }
    GameObject& object = *disc->gameObject;
    auto& control = object.Add<Button>();
    auto& button = object.Add<DynamicButton>();
    object.Add<ButtonClickSound>();
    // DynamicButton needs both ends of a press, so the control must react when it goes down and
    // not wait for the release.
    control.actsOnPress = true;
    control.pressed.Subscribe(button, &DynamicButton::PointerDown);
    control.released.Subscribe(button, &DynamicButton::PointerUp);
    object.SetActive(false);
    return button;
}

Ref<GameObject> BuildTutorialPointer(GameObject& button) {
    auto pointer = Group(button, "Tutorial", Fill());
    GameObject& ripple = *Ring(pointer, "Ripple", Fill(), 8, theme::kGold)->gameObject;
    ripple.Add<UICircleZoomEffect>();
    // The ripple lies over the button that it points at and only decorates it.
    ripple.Add<Fleeting>();
    // The arrow's top is 120 above the button and the arrow is 104 high, so its tip rests 16 above
    // the edge.
    auto arrow = Symbol(pointer, "Arrow", Icon::ArrowDown, theme::kGold, At(Anchor::Top, {0, 120}).Size(104));
    auto& bob = arrow->gameObject->Add<LeftRight>();
    // The offset has no x part, so the arrow bobs up and down in spite of the component's name.
    bob.right = {0, 24};
    bob.time = 0.35f;
    pointer->SetActive(false);
    return pointer;
}

void ContextButtonTemplate(GameObject& object) {
    object.name = "Action";
    // The object arrives bare, so it gets its size first: the tile and the tutorial pointer fill
    // it.
    object.Add<Rect>(Sized(kContextSize, kContextSize));
    // The component sits on the outer object and the tile below it. The tile can therefore be
    // switched through control without switching off the component.
    auto& button = object.Add<InteractionButton>();
    auto tile = TileButton(object, "Button", Icon::Touch, {}, theme::kAction, Fill());
    tile->actsOnPress = true;
    tile->pressed.Subscribe(button, &InteractionButton::PointerDown);
    tile->released.Subscribe(button, &InteractionButton::PointerUp);
    button.control = tile->gameObject;
    button.text = tile->label;
    button.iconPlace = tile->icon;
    // Icons come from the shared table, so the tile's own touch icon is just a placeholder.
    button.imageSO = &kContextIcons;
    button.ads = AdBadge(tile);
    button.ads->SetActive(false);
    button.tutorial = BuildTutorialPointer(object);
}

InteractionTutorial& BuildTutorialMask(GameObject& hud) {
    auto box = Group(hud, "ButtonTutorial", Fill());
    // The mask gets its own place in the drawing order, apart from its siblings in the HUD.
    box->Add<SortOverride>(order::kTutorialMask);
    auto& mask = box->Add<InteractionTutorial>();
    // The scrim comes before the words, so that it darkens the screen behind them and not the
    // words too.
    Scrim(box);
    auto words = Column(box, "Words", At(Anchor::Center, {0, 160}).Width(1200), {.gap = 32});
    Label(words, "Text", "hud.tryButton", theme::kOutlined.Sized(48).Wrapped(), Wide());
    PillButton(words, "Skip", "hud.skip", theme::kSlate, Fit(), Icon::Skip)
        ->clicked.Subscribe(mask, &InteractionTutorial::Skip);
    box->SetActive(false);
    return mask;
}

}  // namespace

void BuildPointing(UIManager& ui) {
    BuildPointer(ui);
    // The inspector below starts at 32 and is at least 115 + 2 * 14 = 143 high, which ends at 175.
    // Captions from 196 up leave 21 between them.
    auto captions = Column(ui.overlay, "Captions", At(Anchor::Bottom, {0, 196}), {.gap = 12});
    ui.interactHintText = Caption(captions, "Hint", theme::kPlate);
    ui.interactHint = ui.interactHintText->gameObject->Parent();
    ui.boxItemText = Caption(captions, "UnitsLeft", kDeepPlate);
    ui.boxItemIndicator = ui.boxItemText->gameObject->Parent();
    ui.infoBox = BuildInspector(ui.overlay);
    ui.interactionBtn = BuildInteractButton(ui.overlay);
}

// Slot 0 is the rightmost, nearest the thumb, and the row grows to the left from there.
void BuildContextButtons(GameObject& hud, UIManager& ui) {
    auto object = Group(ui.consistentUI, "Context", Fill());
    auto& box = object->Add<InteractionBox>();
    box.buttonTemplate = ContextButtonTemplate;
    // This row starts at the same corner as slot 0, so both arrangements grow from one spot.
    box.layout = Row(object, "Flowing", At(Anchor::BottomRight, kContextCorner), {.gap = theme::kGap});
    for (int i = 0; i < kContextSlots; ++i) {
        // Each step to the left is one button and one gap: slot 0 is at x = -48, slot 1 at -48 -
        // 156 - kGap.
        const Vec2 corner = kContextCorner - Vec2(float(i) * (kContextSize + theme::kGap), 0);
        box.walkingPlace = Group(object, "Place", At(Anchor::BottomRight, corner).Size(kContextSize));
        box.slots.push_back(Row(box.walkingPlace, fmt::format("Slot{}", i), Fill()));
    }
    box.closeUpPlace = Group(object, "Place", At(Anchor::BottomLeft, Vec2(theme::kMargin)).Size(kContextSize));
    ui.interactionBox = box;
    // The mask hangs from the HUD itself and not from consistentUI, where the buttons are.
    ui.interactionTutorialPanel = BuildTutorialMask(hud);
}

}  // namespace sl
