#include "content/screens/hud/HudParts.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kKeyHeight = 96;
constexpr Flow kKeyFlow{.gap = 12};

Ref<Button> PadKey(Node keys, std::string name, Color color) {
    return BlankButton(keys, std::move(name), color, Wide().Height(kKeyHeight));
}

}  // namespace

void BuildKeypad(GameObject& root, UIManager& ui) {
    const DialogParts dialog =
        Dialog(ScreenCanvas(root, "KeypadCanvas", order::kKeypad), "Keypad", {}, {.width = 680, .icon = Icon::Edit});
    auto& keypad = dialog.root->Add<NumpadKeyboard>();
    dialog.root->Add<Modal>(kDialog);
    dialog.root->SetActive(false);
    keypad.title = dialog.title;
    keypad.board = dialog.window->transform;
    dialog.close->clicked.Subscribe(keypad, &NumpadKeyboard::Cancel);

    auto display = Patch(dialog.body, "Display", theme::kInk, Wide().Height(96));
    keypad.value = Label(display, "Value", {}, theme::kPlateTitle.Right().Verbatim(), Fill({28, 0}));

    auto keys = Grid(Group(dialog.body, "Keys", Wide()), 3, kKeyFlow);
    for (const char digit : std::string_view("123456789.0")) {
        auto key = PadKey(keys, digit == '.' ? "Point" : std::string(1, digit), theme::kCard);
        Label(key->face, "Text", Plain(std::string(1, digit)), theme::kTitle.Sized(48), Fill());
        key->clicked.Subscribe(keypad, [&keypad, digit] { keypad.AddValue(digit); });
    }
    auto erase = PadKey(keys, "Delete", theme::kSlate);
    Symbol(erase->face, "Icon", Icon::Backspace, kWhite, At(Anchor::Center));
    erase->clicked.Subscribe(keypad, &NumpadKeyboard::DeleteDigit);

    PillButton(dialog.body, "OK", "dialog.ok", theme::kAction, Wide(), Icon::Check)
        ->clicked.Subscribe(keypad, &NumpadKeyboard::OK);
    ui.numpadKeyboard = keypad;
}

}  // namespace sl
