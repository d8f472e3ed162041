/*
 * Damages texts at random but repeatably, and runs a test round for each seed. Fuzz builds a
 * Mutator from the seed, hands it to the round and reports exceptions that escape, and those the
 * game caught itself, under that seed. Mutate applies its changes one after another to the same
 * text, so a later change can hit earlier damage. The draws come from one generator, so adding or
 * reordering a draw changes what an old seed produces.
 */
#include "fuzz/Mutator.h"

#include <gtest/gtest.h>

#include "engine/core/Faults.h"

namespace sl {
namespace {

constexpr std::array kNumbers{"0",     "-1",         "1",           "2",          "7",    "64",    "1000", "0.001",
                              "1e-40", "2147483647", "-2147483648", "2000000000", "3e38", "-3e38", "1e9",  "-99999"};
// Includes bytes that are not valid UTF-8 on their own: one that never occurs in it, and the
// beginnings of two- and four-byte characters.
constexpr std::array kScraps{"null", "nan",      "1e999", "[]",  "{}",       "\"",        ",", "\n", "\xFF",
                             "\xC3", "\xF0\x9F", "{0}",   "<b>", "</color>", "<#FF0000>", "<", "🍎",  "\\u0000"};
constexpr int kLongestSpan = 200;

struct Span {
    size_t begin, size;
};

/// The runs of a text that consist of `letters` and hold one of `needed`.
std::vector<Span> Runs(const std::string& text, const char* letters, const char* needed) {
    std::vector<Span> runs;
    for (size_t begin = 0, end = 0; (begin = text.find_first_of(letters, end)) != text.npos;) {
        end = std::min(text.find_first_not_of(letters, begin), text.size());
        // Digits that follow a letter belong to a name: in "Box30x20x20" no run counts, while 2.5
        // in "price":2.5 does. The cast is needed because isalpha is undefined for negative chars.
        const bool inWord = begin > 0 && std::isalpha(uint8_t(text[begin - 1]));
        if (!inWord && text.find_first_of(needed, begin) < end) runs.push_back({begin, end - begin});
    }
    return runs;
}

/// The JSON values that begin with `opening` and end before the next of `closing`.
std::vector<Span> Values(const std::string& text, std::string_view opening, const char* closing) {
    std::vector<Span> values;
    for (size_t at = 0; (at = text.find(opening, at)) != text.npos; ++at) {
        // The span includes `opening`. With :" as opening, "key":"Milk", gives :"Milk" with its
        // colon and quotes, which can replace another such span whole.
        values.push_back({at, std::min(text.find_first_of(closing, at), text.size()) - at});
    }
    return values;
}

}  // namespace

std::string Mutator::AbsurdNumber() {
    return rng.Pick(kNumbers);
}

std::string Mutator::Mutate(std::string text, int mostChanges) {
    // Range leaves out its upper bound, hence the + 1.
    for (int left = rng.Range(1, mostChanges + 1); left > 0; --left) Change(text);
    return text;
}

void Mutator::Change(std::string& text) {
    // Does nothing if the text has no fitting span, so a change may leave the text as it was.
    const auto replaceOne = [&](const std::vector<Span>& spans, const std::string& with) {
        if (spans.empty()) return;
        const Span span = rng.Pick(spans);
        text.replace(span.begin, span.size, with);
    };
    // The end of the text counts as a place too, and insert, erase and substr accept it. This also
    // makes an empty text valid input.
    const size_t anywhere = rng.Range(0, int(text.size()) + 1);
    // Of 24 equally likely draws, 3 insert, erase or repeat bytes without regard to syntax, 4 flip
    // a boolean, 4 swap names and the other 13 replace a number.
    switch (rng.Range(0, 24)) {
        case 0: text.insert(anywhere, rng.Pick(kScraps)); break;
        case 1: text.erase(anywhere, rng.Range(1, kLongestSpan)); break;
        case 2: text.insert(anywhere, text.substr(anywhere, rng.Range(1, kLongestSpan))); break;
        case 3:
        case 4: replaceOne(Values(text, "true", ",}"), "false"); break;
        case 5:
        case 6: replaceOne(Values(text, "false", ",}"), "true"); break;
        case 7:
        case 8:
        case 9:
        case 10:
            // A key of the catalog where another belongs.
            if (const auto names = Values(text, ":\"", ",}"); !names.empty()) {
                const Span other = rng.Pick(names);
                replaceOne(names, text.substr(other.begin, other.size));
            }
            break;
        default: replaceOne(Runs(text, "-.0123456789e", "0123456789"), AbsurdNumber());
    }
}

void Fuzz(int rounds, const std::function<void(Mutator&)>& round) {
    int first = 0, last = rounds - 1;
    const char* asked = std::getenv("SHELFLIFE_FUZZ");
    ASSERT_TRUE(!asked || std::sscanf(asked, "%d-%d", &first, &last) == 2) << "SHELFLIFE_FUZZ must be like 0-999";
    for (int seed = first; seed <= last; ++seed) {
        if (asked) fmt::print(stderr, "seed {}\n", seed);
        Mutator mutator(seed);
        // The round's own objects are gone when it returns, so the faults taken next include those
        // from the game's shutdown.
        EXPECT_NO_THROW(round(mutator)) << "seed " << seed;
        for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "seed " << seed << " caught: " << fault;
    }
}

}  // namespace sl
