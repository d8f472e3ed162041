#include "game/core/Money.h"

#include <cmath>

#include <fmt/core.h>

namespace sl {

float RoundToCents(float dollars) {
    // Adding zero turns -0 into 0.
    return float(std::nearbyint(double(dollars) * 100) / 100) + 0.f;
}

std::string TwoDecimals(float amount) {
    return fmt::format("{:.2f}", RoundToCents(amount));
}

std::string MoneyText(float dollars) {
    return (RoundToCents(dollars) < 0 ? "-$" : "$") + TwoDecimals(std::abs(dollars));
}

std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace sl
