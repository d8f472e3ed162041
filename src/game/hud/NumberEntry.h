#pragma once

#include <optional>
#include <string>

#include "engine/scene/Input.h"

// What the boards that take a number have in common.

namespace sl {

/// Digits with at most one point, whatever the language.
std::optional<float> ParseNumber(const std::string& typed);
/// A display scrolls, and shows the end of a long number.
std::string VisibleDigits(const std::string& typed);
/// Brings a board in from below the screen.
void SlideUp(Transform& board);

/// Presses a board's keys for whatever was typed on a keyboard in this frame.
template <class Board>
void TypeInto(Board& board) {
    const Input& input = Scene::Get<Input>();
    for (const char typed : input.Typed()) {
        if (typed >= '0' && typed <= '9') board.AddValue(typed);
        if (typed == '.' || typed == ',') board.AddValue('.');
    }
    for (const Key key : input.Pressed()) {
        if (key == Key::Backspace) board.DeleteDigit();
        if (key == Key::Enter) return board.OK();
    }
}

}  // namespace sl
