#pragma once

#include <gtest/gtest.h>

#include "playtest/Playtest.h"
#include "playtest/Tutorial.h"

namespace sl {

/// The real game in a temporary folder, driven by playtest commands. Refs(), Host() and the rest reach into it.
class WholeGame : public Playtest {
public:
    /// Its first launch has no lessons and no objectives.
    explicit WholeGame(Options chosen = {}, const PreferenceMap& preferences = {}) : Playtest(chosen, preferences) {
        RemoveLessons();
    }
    struct AsNewPlayer {};
    explicit WholeGame(AsNewPlayer, Options chosen = {}) : Playtest(chosen) {}

    /// Runs commands, one a line, and returns the last answer. One that fails ends the test.
    Json Do(const std::string& script) {
        Json last;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const auto answer = Answer(line);
            if (!answer) continue;
            if (!(*answer)["ok"].Bool()) throw std::runtime_error(line + ": " + (*answer)["error"].String());
            last = *answer;
        }
        return last;
    }
    /// Why a command fails; empty if it does not.
    std::string ErrorOf(const std::string& command) { return Answer(command)->Find("error").value_or("").String(); }
    Json State() { return Do("state"); }
};

}  // namespace sl
