#pragma once

#include "game/services/Tracker.h"

namespace sl {

enum class ItemType;

/// What the game reports to analytics. Each call sends one event, then refreshes the user properties.
class TrackerManager final : public Component {
public:
    static inline Ref<TrackerManager> instance;

    void TrackSessionStart();
    /// `time` is the hour: 0 starts the day, 6 starts the selling, any other finishes it.
    void TrackDayStatus(int day, int time);
    void TrackHardCurrency(int amount, const std::string& placement, bool isRw);
    void TrackSoftCurrency(float amount, const std::string& placement, bool isRw);
    /// Reports `amount` as the cash, with what everything else that the player owns has cost.
    void TrackSoftCurrencyEndDay(float amount);
    void TrackOrderProduct(const std::string& productID, ItemType productType, float totalValue, int quantity);
    void TrackDelivery(const std::string& productID, bool speedUp, bool isRw);
    void TrackManageOrder(Feature_MANAGER_ORDER::PRODUCT_TYPE type, const std::string& name, float value);
    void TrackSetPrice(const std::string& productID, float percentMarket);
    void TrackTutorial(const std::string& tutName, int tutStep);
    /// 0 for the language, 1 for the greeting, 2 for the store's name.
    void TrackFirstExperience(int stepIndex);
    void TrackDecor(const std::string& decorID, Feature_DECOR_TRACK::ACTION_NAME actionName, const std::string& kind,
                    const std::string& placement);
    void TrackUI(const std::string& uiName, const std::string& position);
    void TrackLoadingScreen(Feature_LOADING_SCREEN::ACTION_NAME actionName, float duration);

private:
    void Awake() override;
    template <class Feature>
    void Send(const Feature& record);
    void TrackUserProperties();
};

}  // namespace sl
