/*
 * Splits a command's arguments into typed words and reports failure by throwing. The readers share
 * one stream, so each takes up where the last stopped, and `Real`, `Whole` and `OneOf` use up
 * their word even when they then reject it.
 */
#include "playtest/Registry.h"

#include <charconv>

#include <fmt/format.h>

namespace sl {
namespace {

template <class T>
T Number(const std::string& word, const char* kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // `*end` is the string's closing zero only if the whole word was read, so "12x" fails.
    // `from_chars` accepts "inf" and "nan" for a float, hence the last test.
    if (error != std::errc() || *end || !std::isfinite(value)) FailCommand(fmt::format("'{}' is not {}", word, kind));
    return value;
}

}  // namespace

void FailCommand(const std::string& reason) {
    throw std::runtime_error(reason);
}

bool Arguments::More() {
    return (words >> std::ws).good();
}

std::string Arguments::Word() {
    std::string word;
    if (!(words >> word)) FailCommand("an argument is missing");
    return word;
}

float Arguments::Real() {
    return Number<float>(Word(), "a number");
}

int Arguments::Whole() {
    return Number<int>(Word(), "a whole number");
}

std::string Arguments::Rest() {
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) FailCommand("an argument is missing");
    return rest;
}

int Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) FailCommand(fmt::format("'{}' is not one of {}", word, fmt::join(choices, ", ")));
    return int(found - choices.begin());
}

}  // namespace sl
