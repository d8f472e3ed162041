#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

/// The tuning values that a server can change without a new build. Readers see the built-in values, then the cached
/// ones, then the fetched ones, so they take a value at the moment they use it. A field's name is its key. A cached or
/// fetched value outside the range that its key can sensibly take is logged and leaves the value in force.
class RemoteConfigControl final : public Component {
public:
    static inline Ref<RemoteConfigControl> instance;

    /// At the end of the launch's one fetch, whether it worked or not.
    Event<> OnFetchDone;
    bool isDataFetched = false;
    /// The installation's identifier, once it is known.
    std::string token;

    int fullads_enable = 1;
    int banner_enable = 1;
    int startapp_enable = 1;
    int ads_interval = 20;
    int time_load_startapp = 7;
    float taichi_threshold = 0.01f;
    int rateDayInterval = 20;
    int openCloseStoreInterInterval = 15;
    int startEnergy = 100;
    int startCash = 40;
    int minEnergyDelivery = 5;
    int checkout_inter_interval = 5;
    int rewardItemBoxInterval = 60;
    int rewardItemBoxStayTime = 90;
    int guranteedFireTime = 2000;
    int minDayToGetFire = 99999999;
    int minDayToGetTrash = 10;
    int fireRate = 1;
    int enableUITrack = 0;
    int trashSpawnRate = 10;
    int adBreakCooldown = 45;
    int economyDataSet = 0;
    int cashierMinLevel = 5;
    int userJourney = 0;
    int activeShipper = 0;
    int activeLogANR = 0;
    int hasGadsmeAds = 0;
    float timerDayUpdate = 0.02f;
    std::string ID_Admob_Bidding = "ca-app-pub-0000000000000000/0000000000";
    std::vector<std::string> IdsAdmobBidding;

    /// Each value is cached in the preferences under its key.
    static bool IsKey(std::string_view name);

private:
    void Awake() override { instance = this; }
    void Start() override;

    template <class Fn>
    void ForEachKey(Fn visit);
    void OnAvailable();
    void LoadCache();
    void OnFetched(bool succeeded);
};

inline RemoteConfigControl& Tuning() {
    return *RemoteConfigControl::instance;
}

}  // namespace sl
