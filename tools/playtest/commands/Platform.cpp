/*
 * Lets a script play the part of the device and the system around the game: saved preferences,
 * date, connection, ads, language, focus and file picking. Words are checked or converted here,
 * and the result goes to the Playtest, the shell or the game's own systems. What the shell was
 * last asked to show or open is reported back among the state fields.
 */
#include <chrono>

#include <fmt/core.h>

#include "engine/text/Localization.h"
#include "platform/builtin/InGameShell.h"
#include "playtest/Inventory.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

// Casting to a reference throws if another kind of shell is installed, so callers need no null
// check.
InGameShell& TheShell() {
    return dynamic_cast<InGameShell&>(*Host().shell);
}

/// Digits alone are a whole number, digits with one point a real one, and anything else is text.
PreferenceValue ParsePreference(const std::string& text) {
    // The comparison counts as 0 or 1, so it skips one leading minus at most.
    std::string digits = text.substr(text.starts_with('-'));
    const size_t points = std::erase(digits, '.');
    // A lone "-", "1.2.3" and "1e5" all stay text, while "-12.5" leaves the digits 125 and one
    // point, and so becomes a real number.
    if (digits.empty() || points > 1 || digits.find_first_not_of("0123456789") != std::string::npos) return text;
    return points ? PreferenceValue(Arguments(text).Real()) : Arguments(text).Whole();
}

void Relaunch(Playtest& test, Arguments& args, Json&) {
    PreferenceMap preferences;
    while (args.More()) {
        std::string entry = args.Word();
        // A key may hold spaces.
        while (entry.find('=') == std::string::npos) entry += " " + args.Word();
        // Splits at the first equals sign, so any further ones belong to the value.
        const size_t equals = entry.find('=');
        preferences[entry.substr(0, equals)] = ParsePreference(entry.substr(equals + 1));
    }
    ExpectAfterRelaunch();
    test.Relaunch(preferences);
}

void ReadPreference(Playtest&, Arguments& args, Json& answer) {
    const auto found = Prefs().All().find(args.Rest());
    const auto toJson = [](const auto& value) { return Json(value); };
    answer.Set("value", found == Prefs().All().end() ? Json() : std::visit(toJson, found->second));
}

bool TakeSwitch(Arguments& args) {
    // The words come in pairs with the "off" one first, so an odd index means on: "yes" is 5 and
    // gives 1.
    return args.OneOf({"0", "1", "false", "true", "no", "yes", "off", "on"}) % 2;
}

std::string TakeDate(Arguments& args) {
    const std::string text = args.Word();
    unsigned year = 0, month = 0, day = 0;
    std::sscanf(text.c_str(), "%4u-%2u-%2u", &year, &month, &day);
    // Writing the numbers back must give the same text, which rejects "2030-1-31" and trailing
    // characters; ok() rejects days that do not exist, such as 2030-02-30.
    if (text != fmt::format("{:04}-{:02}-{:02}", year, month, day) || !(std::chrono::year(year) / month / day).ok()) {
        FailCommand("'" + text + "' is not a date like 2030-01-31");
    }
    return text;
}

void ChangeDevice(Playtest& test, Arguments& args, Json&) {
    // Follows the order of the words in the switch below.
    enum Fact { kDate, kVersion, kOnline, kMemory, kDesktop };
    test.ChangeDevice([&](Device& device) {
        switch (args.OneOf({"date", "version", "online", "memory", "desktop"})) {
            // The date is read now and kept in the closure, since the arguments belong to this
            // command only.
            case kDate: device.today = [date = TakeDate(args)] { return date; }; break;
            case kVersion: device.appVersion = args.Word(); break;
            case kOnline: device.reachable = TakeSwitch(args); break;
            case kMemory: device.memoryMb = args.Whole(); break;
            case kDesktop: device.isDesktop = TakeSwitch(args); break;
        }
    });
}

void SetAdSupply(Playtest& test, Arguments& args, Json&) {
    // The index is cast straight to Supply, so the words must keep the order of its values.
    test.SetAdSupply(HouseAdNetwork::Supply(args.OneOf({"ready", "none", "fail"})));
}

void SetLanguage(Playtest& test, Arguments& args, Json&) {
    const std::string code = args.Word();
    if (!Scene::Get<Localization>().Select(code)) FailCommand("the game has no language '" + code + "'");
    test.Frames();
}

const Command kRelaunch{"relaunch", "[KEY=VALUE ...]", Relaunch};
const Command kStartOver{"start-over", "", [](Playtest& test, Arguments&, Json&) { test.StartOver(); }};
const Command kPref{"pref", "KEY", ReadPreference};
const Command kDevice{"device", "date|version|online|memory|desktop VALUE", ChangeDevice};
const Command kAds{"ads", "ready|none|fail", SetAdSupply};
const Command kLanguage{"language", "CODE", SetLanguage};
const Command kFocus{"focus", "on|off",
                     [](Playtest& test, Arguments& args, Json&) { test.SetFocused(TakeSwitch(args)); }};
const Command kPick{"pick", "FILE", [](Playtest&, Arguments& args, Json&) { TheShell().fileToPick = args.Rest(); }};

const StateFields kShellState{
    [](Json& state) { state.Set("lastNativeToast", TheShell().lastToast).Set("lastUrl", TheShell().lastUrl); }};

}  // namespace
}  // namespace sl
