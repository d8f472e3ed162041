/*
 * Builds the shell of a titled window and the rows that go into it. The root fills its parent and
 * holds a scrim with a centred column over it, in which the header is stacked on the body. The
 * caller gets these pieces back, adds its content to the body and shows or hides the root. A
 * settings row is a card that is laid out as a row and handed back for its control.
 */
#include "content/screens/kit/Dialog.h"

namespace sl::ui {

namespace {

constexpr float kWindowCorner = 48;
constexpr float kHeaderHeight = 116;

}  // namespace

DialogParts Dialog(Node parent, std::string name, const LocalizedString& title, const DialogStyle& style) {
    DialogParts parts;
    parts.root = Group(parent, std::move(name), Fill());
    Scrim(parts.root);

    parts.window = Column(parts.root, "Window", At(Anchor::Center).Width(style.width), {.gap = 0});
    Image& paper = parts.window->Add<Image>(theme::kPaper, BoxStyle{.radius = kWindowCorner,
                                                                    .shadow = 32,
                                                                    .shadowDrop = 14,
                                                                    .shadowColor = kBlack.WithAlpha(0.4f),
                                                                    .lip = 10,
                                                                    .lipShade = 0.84f});
    // Touches on bare paper stop here and do not go on to what lies behind the window.
    paper.blocksTouches = true;

    const auto header = Group(parts.window, "Header", Height(kHeaderHeight).Margin({12, 0, 12, 12}));
    // The header is set in by 12 from the window's sides, so its corner is smaller by the same
    // amount, 48 - 12 = 36, and the two curves run parallel.
    header->Add<Image>(
        style.color,
        BoxStyle{.radius = kWindowCorner - 12, .gradient = Gloss(style.color), .lip = 6, .lipShade = 0.65f});
    // As much room on the left as the button takes on the right keeps the title in the middle.
    Row(header, {.padding = {style.closable ? 112.f : 24.f, 6, style.closable ? 112.f : 24.f, 0}});
    const Color lettering = theme::TextOn(style.color);
    if (style.icon != Icon::None) Symbol(header, "Icon", style.icon, lettering, Sized(64, 64));
    // Only white lettering gets a visible shadow; for ink the alpha is 0. The default brand colour
    // is dark enough to get white.
    const Color shade = kBlack.WithAlpha(lettering == kWhite ? 0.25f : 0);
    parts.title = Label(header, "Title", title, theme::kTitle.Colored(lettering).Shadowed(3, shade));
    if (style.closable) {
        // The button is red, except on a red header, where it would be lost.
        const Color color = style.color == theme::kDanger ? theme::kSlate : theme::kDanger;
        parts.close = IconButton(header, "Close", Icon::Close, color, At(Anchor::Right, {-10, 2}));
    }
    parts.body = Column(parts.window, "Body", {}, {.gap = 20, .padding = {40, 42, 40, 28}});
    return parts;
}

Ref<GameObject> SettingRow(Node parent, std::string name, Icon icon, const LocalizedString& text) {
    const auto row = Row(Card(parent, std::move(name), Height(116)), {.gap = 20, .padding = {20, 0}});
    Medallion(row, "Icon", icon, theme::kBrand);
    Label(row, "Name", text, theme::kLabel.Left(), Grow());
    return row;
}

}  // namespace sl::ui
