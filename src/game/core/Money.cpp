/*
 * Rounds amounts and turns them, and times, into label text.
 */
#include "game/core/Money.h"

#include <cmath>

namespace sl {

// An exact half goes to the even cent: 0.125 becomes 12.5 cents, then 12, giving 0.12.
float RoundToCents(float dollars) {
    // Adding zero turns -0 into 0.
    return float(std::nearbyint(double(dollars) * 100) / 100) + 0.f;
}

std::string TwoDecimals(float amount) {
    fmt::memory_buffer text;
    AppendTwoDecimals(text, amount);
    return fmt::to_string(text);
}

void AppendTwoDecimals(fmt::memory_buffer& text, float amount) {
    fmt::format_to(std::back_inserter(text), "{:.2f}", RoundToCents(amount));
}

std::string MoneyText(float dollars) {
    // The sign comes from the rounded amount, so -0.004 reads "$0.00" and not "-$0.00".
    return (RoundToCents(dollars) < 0 ? "-$" : "$") + TwoDecimals(std::abs(dollars));
}

std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace sl
