/*
 * Gets tuning values in two stages: Fetch fills `fetched`, from the local object or the server,
 * and the getters go on reading `active` until Activate copies the one over the other. A getter
 * falls back from the active value to the default, and from there to zero or empty text.
 */
#include "platform/builtin/JsonRemoteConfig.h"

#include <fmt/core.h>

namespace sl {
namespace {

/// A first launch has no starting cash until the fetch has ended, so it cannot be left to take long.
constexpr float kTimeoutSeconds = 3;

}  // namespace

void JsonRemoteConfig::Fetch(Callback<FetchResult> done) {
    if (host.config.remoteConfigUrl.empty()) {
        fetched = local;
        return host.mainThread.Post(std::move(done), FetchResult{true});
    }
    host.http->Get(host.config.remoteConfigUrl, kTimeoutSeconds,
                   {*this, [this, done](const HttpResponse& response) { done(Receive(response)); }});
}

// Only the last step touches `fetched`, so after any failure it holds what the last good fetch
// left there.
RemoteConfig::FetchResult JsonRemoteConfig::Receive(const HttpResponse& response) {
    if (!response.error.empty()) return {false, response.error};
    if (!response.Ok()) return {false, fmt::format("The server answered {}", response.status)};
    const auto values = Json::Parse(response.body);
    if (!values || !values->IsObject()) return {false, "The answer is not a JSON object"};
    fetched = *values;
    return {true};
}

template <class T>
T JsonRemoteConfig::Default(const std::string& key) const {
    const auto found = defaults.find(key);
    // A default of the other type counts as missing: a text default asked for as a number gives 0.
    const T* value = found == defaults.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

double JsonRemoteConfig::GetNumber(const std::string& key) const {
    const auto value = active.Find(key);
    // A value of the wrong type is passed over, not converted: "5" in quotes gives the default for
    // a number.
    return value && value->IsNumber() ? value->Double() : Default<double>(key);
}

std::string JsonRemoteConfig::GetText(const std::string& key) const {
    const auto value = active.Find(key);
    return value && value->IsString() ? value->String() : Default<std::string>(key);
}

}  // namespace sl
