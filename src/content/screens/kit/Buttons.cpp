/*
 * Builds push buttons in two layers: an outer box holds the Button and its place in the layout,
 * and a face inside it carries the colour, the lip, the content and the press motion. BlankButton
 * makes both, and the pill, icon and tile buttons put their icon and words on its face. Tappable
 * instead turns a box that already has a look into a button.
 */
#include "content/screens/kit/Controls.h"
#include "content/screens/kit/PressMotion.h"

namespace sl::ui {

namespace {

constexpr float kLip = 8;
constexpr float kTileSize = 144;

/// Words and icons stand on the top of a button, not on its side.
constexpr Insets OverLip(float sides, float ends = 0) {
    // The lip is added at the bottom alone: OverLip(6, 4) gives 12 below and 4 above.
    return {sides, ends + kLip, sides, ends};
}

TextStyle LabelOn(Color color, float size) {
    const TextStyle style = theme::kHeading.Sized(size).Colored(theme::TextOn(color));
    return style.color == kWhite ? style.Shadowed(2.5f, kBlack.WithAlpha(0.28f)) : style;
}

Ref<Image> IconOn(Node face, Icon icon, Color color, const RectPlace& place) {
    // The size of 0 does not matter: the style is made just for its colour and shadow, so that the
    // icon matches the words.
    const TextStyle lettering = LabelOn(color, 0);
    const auto symbol = Symbol(face, "Icon", icon, lettering.color, place);
    symbol->SetStyle({.shadowDrop = lettering.shadow, .shadowColor = lettering.shadowColor});
    return symbol;
}

}  // namespace

Ref<Button> BlankButton(Node parent, std::string name, Color color, const RectPlace& place, float radius) {
    Button& button = Group(parent, std::move(name), place.OrSize(RectPlace::kAuto, theme::kControlSize))->Add<Button>();
    // A near-white colour gets a light lip: (0.9, 0.9, 0.85) adds up to 2.65. Any other takes 0.74
    // of the gradient's second factor, which keeps the lip darker than the face.
    const bool pale = color.r + color.g + color.b > 2.6f;
    button.face = Group(button, "Face")
                      ->Add<Image>(color, BoxStyle{.radius = radius,
                                                   .gradient = Gloss(color),
                                                   .shadow = 8,
                                                   .shadowDrop = 4,
                                                   .shadowColor = theme::kInk.WithAlpha(0.26f),
                                                   .lip = kLip,
                                                   .lipShade = pale ? 0.84f : Gloss(color).y * 0.74f});
    AnswerPresses(button, button.face);
    return button;
}

Ref<Button> PillButton(Node parent, std::string name, const LocalizedString& text, Color color, const RectPlace& place,
                       Icon icon) {
    RectPlace fitted = place.OrSize(RectPlace::kFit, theme::kControlSize).AtLeast(theme::kControlSize);
    // A place such as Fit() leaves the height to the content too. It is set back here, so that the
    // words do not decide it.
    if (fitted.size.y == RectPlace::kFit) fitted.size.y = theme::kControlSize;
    const auto button = BlankButton(parent, std::move(name), color, fitted, 32);
    // A button that was given its width keeps all of that for its words.
    const bool hugs = fitted.size.x == RectPlace::kFit && fitted.grow == 0;
    Row(button->face, {.gap = 12, .padding = OverLip(hugs ? 36 : 16)});
    if (icon != Icon::None) button->icon = IconOn(button->face, icon, color, {});
    button->label = Label(button->face, "Label", text, LabelOn(color, 36));
    return button;
}

Ref<Button> IconButton(Node parent, std::string name, Icon icon, Color color, const RectPlace& place) {
    const auto button = BlankButton(parent, std::move(name), color,
                                    place.OrSize(theme::kControlSize, theme::kControlSize), BoxStyle::kRound);
    // This box ends 8 above the bottom of the face, so an icon centred in it sits 4 above the
    // face's own centre, in the middle of the top surface.
    const auto top = Group(button->face, "Top", Fill(OverLip(0)));
    button->icon = IconOn(top, icon, color, RectPlace().Between(Vec2(0.19f), Vec2(0.81f)));
    return button;
}

Ref<Button> TileButton(Node parent, std::string name, Icon icon, const LocalizedString& text, Color color,
                       const RectPlace& place) {
    const auto button = BlankButton(parent, std::move(name), color, place.OrSize(kTileSize, kTileSize), 32);
    // In a tile of 144, the padding of 16, the icon of 64 and the gap of 2 leave 62 for the words.
    Column(button->face, {.gap = 2, .padding = OverLip(6, 4)});
    button->icon = IconOn(button->face, icon, color, Sized(64, 64));
    button->label = Label(button->face, "Label", text, LabelOn(color, 28).Weighted(Weight::Bold).Wrapped());
    return button;
}

Ref<Button> Tappable(Node box) {
    Button& button = box->Add<Button>();
    // The box is expected to carry an Image itself, as a Card does. With no separate face, the
    // whole box answers the press.
    button.face = box->Get<Image>();
    AnswerPresses(button, box, 0.97f);
    return button;
}

}  // namespace sl::ui
