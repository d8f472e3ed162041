/*
 * Lays the values of a JSON file over a Config. Overlay walks the file's members and hands each to
 * Assign, which finds its field in a table of keys and member pointers. A key the file leaves out
 * keeps its value, so files can be overlaid in turn and the last to set a key wins.
 */
#include "platform/Config.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/storage/Json.h"

namespace sl {
namespace {

constexpr struct {
    std::string_view key;
    std::string Config::*field;
} kTexts[] = {
    {"remoteConfigUrl", &Config::remoteConfigUrl},
    {"connectivityUrl", &Config::connectivityUrl},
    {"cheatPasscode", &Config::cheatPasscode},
    {"privacyPolicyUrl", &Config::privacyPolicyUrl},
    {"termsOfServiceUrl", &Config::termsOfServiceUrl},
    {"contactUrl", &Config::contactUrl},
    {"supportUrl", &Config::supportUrl},
    {"communityUrl", &Config::communityUrl},
    {"reviewUrl", &Config::reviewUrl},
    {"interstitialAdUnit", &Config::interstitialAdUnit},
    {"rewardedAdUnit", &Config::rewardedAdUnit},
    {"bannerAdUnit", &Config::bannerAdUnit},
    {"attributionAppToken", &Config::attributionAppToken},
};

/// Null unsets a value, and a passcode may well be written as a number.
std::string TextOf(const Json& value) {
    return value.IsNull() ? "" : value.IsNumber() ? value.Dump() : value.String();
}

void Assign(Config& config, const std::string& key, const Json& value) {
    // Merged event by event: a file that names only "session3" replaces that token and leaves the
    // others.
    if (key == "attributionTokens") {
        for (const auto& [event, token] : value.Members()) config.attributionTokens[event] = token.String();
        return;
    }
    const auto row = std::ranges::find_if(kTexts, [&](const auto& text) { return text.key == key; });
    // Fail must not return: `row` is the end of the table here, and the next line reads through
    // it.
    if (row == std::end(kTexts)) value.Fail("is not a configuration key; data/config.json lists them all");
    config.*row->field = TextOf(value);
}

}  // namespace

void Config::Overlay(const std::filesystem::path& file) {
    try {
        for (const auto& [key, value] : Json::Load(file).Members()) Assign(*this, key, value);
    } catch (const JsonError& error) {
        throw StartupError(error.what());
    }
}

}  // namespace sl
