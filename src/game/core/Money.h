#pragma once

#include <string>

#include <fmt/format.h>

namespace sl {

/// To the cent, with halves going to the even cent.
float RoundToCents(float dollars);
/// "1234.50": two decimals, a point and no grouping, in every language.
std::string TwoDecimals(float amount);
/// The same, added to `text`, which keeps its room from one label to the next.
void AppendTwoDecimals(fmt::memory_buffer& text, float amount);
/// "$1234.50", or "-$3.00".
std::string MoneyText(float dollars);
/// "01:29".
std::string MinutesAndSeconds(int seconds);

}  // namespace sl
