/*
 * Turns short descriptions of places and looks into interface objects. The place helpers return a
 * RectPlace value and touch no object; Group makes a named child with a Rect, and Styled adds the
 * Image that the coloured pieces here are built on. Row, Column and Grid put a LayoutGroup on a
 * box that exists and return that box, so that calls can be nested. OrSize supplies a default
 * size, which a caller's place can override.
 */
#include "content/screens/kit/Boxes.h"

namespace sl::ui {

namespace {

constexpr float kSymbolSize = 48;
constexpr float kMedallionSize = 72;
constexpr float kChipHeight = 48;

Ref<GameObject> LineUp(Node box, LayoutGroup::Kind kind, const Flow& flow, int columns = 1) {
    box->Add<LayoutGroup>(kind, flow, columns);
    return *box;
}

Ref<Image> Styled(Node parent, std::string name, Color color, const RectPlace& place, const BoxStyle& style) {
    return Group(parent, std::move(name), place)->Add<Image>(color, style);
}

}  // namespace

RectPlace At(Anchor anchor, Vec2 offset) {
    return RectPlace().At(anchor, offset);
}

// A negative inset reaches past the parent instead of shrinking: {-13, 0} adds 13 at the left and
// at the right.
RectPlace Fill(Insets margin) {
    return RectPlace().Between({0, 0}, {1, 1}).Margin(margin);
}

RectPlace FullScreen() {
    return {.floats = true, .fullScreen = true};
}

RectPlace Sized(float width, float height) {
    return RectPlace().Size(width, height);
}

RectPlace Width(float width) {
    return RectPlace().Width(width);
}

RectPlace Height(float height) {
    return RectPlace().Height(height);
}

RectPlace Wide() {
    return RectPlace().Wide();
}

RectPlace Fit() {
    return RectPlace().Fit();
}

RectPlace Grow(float share) {
    return RectPlace().Grow(share);
}

Vec2 Gloss(Color color) {
    constexpr float kGamma = 2.2f;
    // White has a contrast of 4.5 to 1 with this luminance.
    constexpr float kBrightestUnderWhite = 0.18f;
    // The channels are made linear first, with 2.2 as an approximation of the sRGB curve, since
    // the luminance weights hold for linear light.
    const Vec3 light = glm::pow(Vec3(color.r, color.g, color.b), Vec3(kGamma));
    const float luminance = glm::dot(light, Vec3(0.2126f, 0.7152f, 0.0722f));
    // Dark words need no deepening. Above 0.8 the first factor stays at 1, for a channel of 0.95
    // times 1.16 would be 1.10, past full brightness.
    if (theme::TextOn(color) != kWhite) return luminance > 0.8f ? Vec2(1, 0.97f) : Vec2(1.16f, 0.97f);
    // Under white words, a colour brighter than 0.18 is darkened. A luminance of 0.5 gives a ratio
    // of 0.36, whose 1 / 2.2 power is about 0.63, and so about (0.70, 0.55). The root is needed
    // because the factors apply to gamma-coded channels. The max leaves dark colours at (1.12,
    // 0.88) and keeps black from dividing by zero.
    return Vec2(1.12f, 0.88f) * std::pow(kBrightestUnderWhite / std::max(luminance, kBrightestUnderWhite), 1 / kGamma);
}

Ref<GameObject> Group(Node parent, std::string name, const RectPlace& place) {
    return parent->AddChild(std::move(name)).Add<Rect>(place).gameObject;
}

void Spacer(Node parent) {
    Group(parent, "Spacer", Grow());
}

Ref<GameObject> Row(Node box, const Flow& flow) {
    return LineUp(box, LayoutGroup::Kind::Row, flow);
}

Ref<GameObject> Column(Node box, const Flow& flow) {
    return LineUp(box, LayoutGroup::Kind::Column, flow);
}

Ref<GameObject> Grid(Node box, int columns, const Flow& flow) {
    return LineUp(box, LayoutGroup::Kind::Grid, flow, columns);
}

Ref<Image> Patch(Node parent, std::string name, Color color, const RectPlace& place, float radius) {
    return Styled(parent, std::move(name), color, place, {.radius = radius});
}

Ref<Image> Plate(Node parent, std::string name, const RectPlace& place, float radius) {
    return Styled(parent, std::move(name), theme::kPlate, place,
                  {.radius = radius, .gradient = {1.3f, 0.9f}, .border = 2, .borderColor = Color::Hex(0x51657C, 0.9f)});
}

Ref<Image> Card(Node parent, std::string name, const RectPlace& place, Color color) {
    const auto card =
        Styled(parent, std::move(name), color, place,
               {.radius = theme::kCorner, .shadow = 12, .shadowDrop = 5, .shadowColor = theme::kInk.WithAlpha(0.16f)});
    card->blocksTouches = true;
    return card;
}

// Touches are stopped whatever the colour, so kClear makes an unseen barrier.
Ref<Image> Scrim(Node parent, Color color) {
    const auto scrim = Patch(parent, "Scrim", color, FullScreen(), 0);
    scrim->blocksTouches = true;
    return scrim;
}

Ref<Image> Divider(Node parent, Color color) {
    return Patch(parent, "Divider", color, Wide().Height(3), BoxStyle::kRound);
}

Ref<Text> Label(Node parent, std::string name, const LocalizedString& text, const TextStyle& style,
                const RectPlace& place) {
    Text& label = Group(parent, std::move(name), place)->Add<Text>(style);
    label.Bind(text);
    return label;
}

Ref<Image> Symbol(Node parent, std::string name, Icon icon, Color color, const RectPlace& place) {
    const auto symbol = Styled(parent, std::move(name), color, place.OrSize(kSymbolSize, kSymbolSize), {});
    symbol->SetIcon(icon);
    return symbol;
}

Ref<Image> Medallion(Node parent, std::string name, Icon icon, Color color, const RectPlace& place) {
    const auto disc = Styled(parent, std::move(name), color, place.OrSize(kMedallionSize, kMedallionSize),
                             {.radius = BoxStyle::kRound, .gradient = {1.18f, 0.92f}});
    // The place is given in fractions, so the icon keeps 62% of the disc at any size: about 45
    // units of 72, or 37 of 60.
    Symbol(disc, "Icon", icon, theme::TextOn(color), RectPlace().Between(Vec2(0.19f), Vec2(0.81f)));
    return disc;
}

Ref<Image> Picture(Node parent, std::string name, const Sprite& sprite, const RectPlace& place, float aspect) {
    const auto picture = Styled(parent, std::move(name), kWhite, place, {});
    picture->SetSprite(sprite);
    picture->SetAspect(aspect);
    return picture;
}

// AtLeast keeps a short text from making the pill narrower than it is high. A digit 16 wide with
// 14 on each side comes to 44 and is widened to 48, which makes a circle.
Ref<Text> Chip(Node parent, std::string name, const LocalizedString& text, Color color, const RectPlace& place) {
    const auto pill =
        Styled(parent, std::move(name), color, place.OrSize(RectPlace::kFit, kChipHeight).AtLeast(kChipHeight),
               {BoxStyle::kRound, Gloss(color)});
    return Label(pill, "Text", text, theme::kHeading.Sized(28).Colored(theme::TextOn(color)), Wide().Margin({14, 0}));
}

Ref<Text> Badge(Node parent, std::string name, Color color) {
    const auto text = Chip(parent, std::move(name), {}, color, At(Anchor::TopRight, {12, 12}));
    // The style is given whole, so radius and gradient are repeated; left out, they would fall
    // back to the defaults of BoxStyle.
    text->gameObject->Parent()->Get<Image>()->SetStyle(
        {.radius = BoxStyle::kRound, .gradient = Gloss(color), .border = 4, .borderColor = kWhite});
    return text;
}

}  // namespace sl::ui
