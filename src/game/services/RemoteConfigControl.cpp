/*
 * Brings the tuning values up to date in passes over one table of keys. Once the service reports
 * itself available, the cached values replace the built-in ones, go to the service as its
 * defaults, and one fetch begins. A fetch that succeeds overwrites them within their ranges and
 * caches the result for the next launch. Whether it succeeds or not, OnFetchDone is raised at its
 * end. Without the service the built-in values stay.
 */
#include "game/services/RemoteConfigControl.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/StoreDatabase.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr int kCacheDefaultLoadTime = 6;

/// The values that a key can sensibly take; one outside them leaves the value in force.
struct Range {
    // A bound that is left out is that of int, so Range{1} means 1 and upward.
    double least = INT_MIN, most = INT_MAX;
};
/// Any whole number: 0 is off and anything else on.
constexpr Range kFlag;
constexpr Range kNotNegative{0};
/// Intervals below a second would fire on every frame.
constexpr Range kSeconds{1};
constexpr Range kPercent{0, 100};
/// Float cash keeps its cents up to about this much.
constexpr Range kStartCash{0, 100000};
/// A new game has something to spend.
constexpr Range kStartEnergy{1, StoreDatabase::kMostEnergy};
constexpr Range kDayStep{0, 60};

// Compares as double, which holds every int exactly, so int and float share one check. With a
// range of 0 to 100, a candidate of 120 is logged and the old value stays; NaN fails the
// comparisons and is refused too.
template <class T>
void Accept(const char* key, T& value, double candidate, Range range, const char* source) {
    if (candidate >= range.least && candidate <= range.most) {
        value = T(candidate);
    } else {
        Log::Loss("The tuning value {} {} from {} is outside {} to {}, so {} stays", key, candidate, source,
                  range.least, range.most, value);
    }
}

// The value in force is passed as the fallback, so a key without a cached entry keeps it.
void ReadCached(const char* key, int& value, Range range) {
    Accept(key, value, Prefs().GetInt(key, value), range, "the cache");
}
void ReadCached(const char* key, float& value, Range range) {
    Accept(key, value, Prefs().GetFloat(key, value), range, "the cache");
}
void ReadCached(const char* key, std::string& value, Range) {
    value = Prefs().GetString(key, value);
}

double FetchedNumber(const char* key) {
    // Held to the range of int, so 3e9 arrives as 2147483647: a key without an upper limit takes
    // that, a percentage refuses it.
    return std::clamp<double>(Host().remoteConfig->GetNumber(key), INT_MIN, INT_MAX);
}
// Cutting comes before the check: 100.7 passes as a percentage of 100, while 0.9 seconds becomes 0
// and is refused.
void ReadFetched(const char* key, int& value, Range range) {
    // A whole number is taken toward zero.
    Accept(key, value, std::trunc(FetchedNumber(key)), range, "the answer");
}
void ReadFetched(const char* key, float& value, Range range) {
    Accept(key, value, FetchedNumber(key), range, "the answer");
}
void ReadFetched(const char* key, std::string& value, Range) {
    value = Host().remoteConfig->GetText(key);
}

ServiceValue AsDefault(double number) {
    return number;
}
ServiceValue AsDefault(const std::string& text) {
    return text;
}

}  // namespace

// A field takes part in caching, defaults, fetching and IsKey only through its line here. The
// visitor gets int, float and string fields by reference, so it has to be generic.
template <class Fn>
void RemoteConfigControl::ForEachKey(Fn visit) {
    visit("fullads_enable", fullads_enable, kFlag);
    visit("banner_enable", banner_enable, kFlag);
    visit("startapp_enable", startapp_enable, kFlag);
    visit("ads_interval", ads_interval, kNotNegative);
    visit("time_load_startapp", time_load_startapp, kNotNegative);
    visit("taichi_threshold", taichi_threshold, kNotNegative);
    visit("rateDayInterval", rateDayInterval, kNotNegative);
    visit("openCloseStoreInterInterval", openCloseStoreInterInterval, kNotNegative);
    visit("startEnergy", startEnergy, kStartEnergy);
    visit("startCash", startCash, kStartCash);
    visit("minEnergyDelivery", minEnergyDelivery, kNotNegative);
    visit("checkout_inter_interval", checkout_inter_interval, kNotNegative);
    visit("rewardItemBoxInterval", rewardItemBoxInterval, kSeconds);
    visit("rewardItemBoxStayTime", rewardItemBoxStayTime, kSeconds);
    visit("guranteedFireTime", guranteedFireTime, kSeconds);
    visit("minDayToGetFire", minDayToGetFire, kNotNegative);
    visit("minDayToGetTrash", minDayToGetTrash, kNotNegative);
    visit("fireRate", fireRate, kPercent);
    visit("enableUITrack", enableUITrack, kFlag);
    visit("trashSpawnRate", trashSpawnRate, kPercent);
    visit("adBreakCooldown", adBreakCooldown, kSeconds);
    visit("economyDataSet", economyDataSet, kNotNegative);
    visit("cashierMinLevel", cashierMinLevel, Range{1});
    visit("userJourney", userJourney, kNotNegative);
    visit("activeShipper", activeShipper, kFlag);
    visit("activeLogANR", activeLogANR, kFlag);
    visit("hasGadsmeAds", hasGadsmeAds, kFlag);
    visit("timerDayUpdate", timerDayUpdate, kDayStep);
    visit("ID_Admob_Bidding", ID_Admob_Bidding, Range{});
}

bool RemoteConfigControl::IsKey(std::string_view name) {
    // A temporary object is enough, as only the keys are looked at, and the shared instance need
    // not exist yet.
    bool found = false;
    RemoteConfigControl().ForEachKey([&](const char* key, const auto&, Range) { found |= name == key; });
    return found;
}

void RemoteConfigControl::Start() {
    Host().remoteConfig->CheckAvailable({*this, [this](bool available) {
                                             if (!available) return Log::Error("Remote configuration is not available");
                                             OnAvailable();
                                         }});
}

void RemoteConfigControl::OnAvailable() {
    // The cache comes first, so the defaults handed on below are the last known values rather than
    // the built-in ones.
    LoadCache();
    RemoteConfig::Values defaults;
    ForEachKey([&](const char* key, const auto& value, Range) { defaults[key] = AsDefault(value); });
    Host().remoteConfig->SetDefaults(std::move(defaults));
    Log::Info("RemoteConfig configured and ready!");

    Log::Info("Fetching data...");
    const auto onFetched = [this](const RemoteConfig::FetchResult& result) {
        if (!result.succeeded) Log::Warning("Fetch encountered an error. {}", result.error);
        OnFetched(result.succeeded);
    };
    Host().remoteConfig->Fetch({*this, onFetched});

    const auto onIdentified = [this](const std::optional<std::string>& id) {
        if (!id) return Log::Error("The installation has no identifier");
        token = *id;
    };
    Host().identifiers->GetInstallationId({*this, onIdentified});
}

void RemoteConfigControl::LoadCache() {
    // Takes the place of the built-in 7 when nothing is cached.
    time_load_startapp = kCacheDefaultLoadTime;
    ForEachKey([](const char* key, auto& value, Range range) { ReadCached(key, value, range); });

    // A text that is not empty starts with one blank entry, so back() below has something to
    // append to. Spaces are dropped: "a | b" gives "a" and "b", and "a||b" keeps an empty entry
    // between them.
    IdsAdmobBidding.assign(ID_Admob_Bidding.empty() ? 0 : 1, "");
    for (char letter : ID_Admob_Bidding) {
        if (letter == '|') {
            IdsAdmobBidding.emplace_back();
        } else if (letter != ' ') {
            IdsAdmobBidding.back() += letter;
        }
    }
}

void RemoteConfigControl::OnFetched(bool succeeded) {
    if (succeeded) {
        Log::Info("Fetch completed successfully!");
        Host().remoteConfig->Activate();
        ForEachKey([](const char* key, auto& value, Range range) {
            ReadFetched(key, value, range);
            // Stores the value in force after the check, so a refused number never reaches the
            // cache.
            Prefs().Set(key, value);
        });
        // Set before the event is raised, so that its listeners can already read it.
        isDataFetched = true;
    }
    OnFetchDone.Raise();
}

}  // namespace sl
