/*
 * Holds the text and motion helpers shared by the number boards.
 */
#include "game/hud/NumberEntry.h"

#include <charconv>

#include "engine/scene/Tween.h"

namespace sl {
namespace {

constexpr float kSlideFrom = -1200;
constexpr float kSlideSeconds = 0.5f;
constexpr size_t kShownDigits = 14;

}  // namespace

std::optional<float> ParseNumber(const std::string& typed) {
    float number = 0;
    const char* const end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, number, std::chars_format::fixed);
    // The whole text must be used up: "1.2.3" stops at the second point and is refused, and an
    // empty text is an error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string VisibleDigits(const std::string& typed) {
    // Sixteen characters hide the first 2 and show the last 14 behind an ellipsis.
    const size_t hidden = typed.size() - std::min(typed.size(), kShownDigits);
    return (hidden > 0 ? "…" : "") + typed.substr(hidden);
}

void SlideUp(Transform& board) {
    board.SetLocalPosition({0, kSlideFrom, 0});
    TweenLocalMove(board, Vec3(), kSlideSeconds).SetEase(ease::OutQuint);
}

}  // namespace sl
