/*
 * Builds a keypad that keeps no number of its own. A press only calls one of the three callbacks,
 * and nothing here writes to the display, so the returned text stays empty until the caller sets
 * it.
 */
#include "content/screens/kit/NumberPad.h"

namespace sl::ui {
namespace {

Ref<Button> PadKey(Node keys, std::string name, Color color) {
    return BlankButton(keys, std::move(name), color, Wide().Height(theme::kControlSize));
}

}  // namespace

Ref<Text> NumberPad(Node column, Callback<char> typed, Callback<> deleted, Callback<> confirmed) {
    auto display = Patch(column, "Display", theme::kInk, Wide().Height(theme::kControlSize));
    auto value = Label(display, "Value", {}, theme::kPlateTitle.Right().Verbatim(), Fill({28, 0}));

    auto keys = Grid(Group(column, "Keys", Wide()), 3, {.gap = 12});
    // The order fills a grid of three columns: 123, 456, 789, then the point and 0. The delete
    // key, added after the loop, takes the twelfth cell.
    for (const char digit : std::string_view("123456789.0")) {
        auto key = PadKey(keys, digit == '.' ? "Point" : std::string(1, digit), theme::kCard);
        Label(key->face, "Text", Plain(std::string(1, digit)), theme::kTitle.Sized(48), Fill());
        // Both are captured by value, because the press comes long after the loop has ended.
        key->clicked.Subscribe(*key, [typed, digit] { typed(digit); });
    }
    auto erase = PadKey(keys, "Delete", theme::kSlate);
    Symbol(erase->face, "Icon", Icon::Backspace, kWhite, At(Anchor::Center));
    erase->clicked.Subscribe(*erase, deleted);

    auto ok = PillButton(column, "OK", "dialog.ok", theme::kAction, Wide(), Icon::Check);
    ok->clicked.Subscribe(*ok, confirmed);
    return value;
}

}  // namespace sl::ui
