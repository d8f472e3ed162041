/*
 * Builds the number entry dialog, hidden at first, and wires its keys and close button to the
 * NumpadKeyboard on its root, which UIManager then keeps.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/kit/NumberPad.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"

namespace sl {

using namespace ui;

void BuildKeypad(GameObject& root, UIManager& ui) {
    const DialogParts dialog =
        Dialog(ScreenCanvas(root, "KeypadCanvas", order::kKeypad), "Keypad", {}, {.width = 680, .icon = Icon::Edit});
    auto& keypad = dialog.root->Add<NumpadKeyboard>();
    dialog.root->Add<Modal>(kDialog);
    dialog.root->SetActive(false);
    keypad.title = dialog.title;
    keypad.board = dialog.window->transform;
    // Closing the dialog counts as Cancel, so it never takes the path of the OK key.
    dialog.close->clicked.Subscribe(keypad, &NumpadKeyboard::Cancel);

    keypad.value = NumberPad(dialog.body, {keypad, &NumpadKeyboard::AddValue}, {keypad, &NumpadKeyboard::DeleteDigit},
                             {keypad, &NumpadKeyboard::OK});
    ui.numpadKeyboard = keypad;
}

}  // namespace sl
