#include "game/services/RemoteConfigControl.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr int kCacheDefaultLoadTime = 6;

void ReadCached(const char* key, int& value) {
    value = Prefs().GetInt(key, value);
}
void ReadCached(const char* key, float& value) {
    value = Prefs().GetFloat(key, value);
}
void ReadCached(const char* key, std::string& value) {
    value = Prefs().GetString(key, value);
}

double FetchedNumber(const char* key) {
    return std::clamp<double>(Host().remoteConfig->GetNumber(key), INT_MIN, INT_MAX);
}
void ReadFetched(const char* key, int& value) {
    value = int(FetchedNumber(key));
}
void ReadFetched(const char* key, float& value) {
    value = float(FetchedNumber(key));
}
void ReadFetched(const char* key, std::string& value) {
    value = Host().remoteConfig->GetText(key);
}

ServiceValue AsDefault(double number) {
    return number;
}
ServiceValue AsDefault(const std::string& text) {
    return text;
}

}  // namespace

template <class Fn>
void RemoteConfigControl::ForEachKey(Fn visit) {
    visit("fullads_enable", fullads_enable);
    visit("banner_enable", banner_enable);
    visit("startapp_enable", startapp_enable);
    visit("ads_interval", ads_interval);
    visit("time_load_startapp", time_load_startapp);
    visit("taichi_threshold", taichi_threshold);
    visit("rateDayInterval", rateDayInterval);
    visit("openCloseStoreInterInterval", openCloseStoreInterInterval);
    visit("startEnergy", startEnergy);
    visit("startCash", startCash);
    visit("minEnergyDelivery", minEnergyDelivery);
    visit("checkout_inter_interval", checkout_inter_interval);
    visit("rewardItemBoxInterval", rewardItemBoxInterval);
    visit("rewardItemBoxStayTime", rewardItemBoxStayTime);
    visit("guranteedFireTime", guranteedFireTime);
    visit("minDayToGetFire", minDayToGetFire);
    visit("minDayToGetTrash", minDayToGetTrash);
    visit("fireRate", fireRate);
    visit("enableUITrack", enableUITrack);
    visit("trashSpawnRate", trashSpawnRate);
    visit("adBreakCooldown", adBreakCooldown);
    visit("economyDataSet", economyDataSet);
    visit("cashierMinLevel", cashierMinLevel);
    visit("userJourney", userJourney);
    visit("activeShipper", activeShipper);
    visit("activeLogANR", activeLogANR);
    visit("hasGadsmeAds", hasGadsmeAds);
    visit("timerDayUpdate", timerDayUpdate);
    visit("ID_Admob_Bidding", ID_Admob_Bidding);
}

bool RemoteConfigControl::IsKey(std::string_view name) {
    bool found = false;
    RemoteConfigControl().ForEachKey([&](const char* key, const auto&) { found |= name == key; });
    return found;
}

void RemoteConfigControl::Start() {
    Host().remoteConfig->CheckAvailable({*this, [this](bool available) {
                                             if (!available) return Log::Error("Remote configuration is not available");
                                             OnAvailable();
                                         }});
}

void RemoteConfigControl::OnAvailable() {
    LoadCache();
    RemoteConfig::Values defaults;
    ForEachKey([&](const char* key, const auto& value) { defaults[key] = AsDefault(value); });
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
    time_load_startapp = kCacheDefaultLoadTime;
    ForEachKey([](const char* key, auto& value) { ReadCached(key, value); });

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
        ForEachKey([](const char* key, auto& value) {
            ReadFetched(key, value);
            Prefs().Set(key, value);
        });
        isDataFetched = true;
    }
    OnFetchDone.Raise();
}

}  // namespace sl
