/*
 * Finds the game's key for an SDL scancode or for a name, by going through one table from the top.
 * Both lookups return the first row that fits, and nothing when none does.
 */
#include "platform/desktop/Keys.h"

#include <SDL.h>

namespace sl {
namespace {

// One row for each physical key, so a game key may have several: the main Enter and the keypad's
// both give Key::Enter. A scancode or name used twice would only ever find its upper row.
constexpr struct {
    Key key;
    SDL_Scancode scancode;
    const char* name;
} kKeys[] = {
    {Key::W, SDL_SCANCODE_W, "W"},
    {Key::A, SDL_SCANCODE_A, "A"},
    {Key::S, SDL_SCANCODE_S, "S"},
    {Key::D, SDL_SCANCODE_D, "D"},
    {Key::C, SDL_SCANCODE_C, "C"},
    {Key::F, SDL_SCANCODE_F, "F"},
    {Key::H, SDL_SCANCODE_H, "H"},
    {Key::Q, SDL_SCANCODE_Q, "Q"},
    {Key::T, SDL_SCANCODE_T, "T"},
    {Key::Digit1, SDL_SCANCODE_1, "1"},
    {Key::Digit2, SDL_SCANCODE_2, "2"},
    {Key::Digit3, SDL_SCANCODE_3, "3"},
    {Key::Digit4, SDL_SCANCODE_4, "4"},
    {Key::Digit5, SDL_SCANCODE_5, "5"},
    {Key::Digit6, SDL_SCANCODE_6, "6"},
    {Key::Digit7, SDL_SCANCODE_7, "7"},
    {Key::F7, SDL_SCANCODE_F7, "F7"},
    {Key::F8, SDL_SCANCODE_F8, "F8"},
    {Key::F9, SDL_SCANCODE_F9, "F9"},
    {Key::F10, SDL_SCANCODE_F10, "F10"},
    {Key::Up, SDL_SCANCODE_UP, "Up"},
    {Key::Down, SDL_SCANCODE_DOWN, "Down"},
    {Key::Left, SDL_SCANCODE_LEFT, "Left"},
    {Key::Right, SDL_SCANCODE_RIGHT, "Right"},
    {Key::Space, SDL_SCANCODE_SPACE, "Space"},
    {Key::Escape, SDL_SCANCODE_ESCAPE, "Escape"},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE, "Backspace"},
    {Key::Delete, SDL_SCANCODE_DELETE, "Delete"},
    {Key::Home, SDL_SCANCODE_HOME, "Home"},
    {Key::End, SDL_SCANCODE_END, "End"},
    {Key::LeftControl, SDL_SCANCODE_LCTRL, "Ctrl"},
    {Key::Enter, SDL_SCANCODE_RETURN, "Enter"},
    {Key::Enter, SDL_SCANCODE_KP_ENTER, "Return"},
};

}  // namespace

// Nothing comes back for a key that the game has no use for, and the window then ignores the
// press.
std::optional<Key> KeyAt(int scancode) {
    for (const auto& row : kKeys) {
        if (row.scancode == scancode) return row.key;
    }
    return {};
}

std::optional<Key> KeyNamed(const std::string& name) {
    for (const auto& row : kKeys) {
        // The whole name must match, in any case: "ctrl" gives LeftControl, and "f" gives F and
        // not F7.
        if (SDL_strcasecmp(row.name, name.c_str()) == 0) return row.key;
    }
    return {};
}

}  // namespace sl
