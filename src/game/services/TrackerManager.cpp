/*
 * Turns happenings in the game into analytics records. A tracking method translates its arguments
 * into a record's enum members and texts, then leaves it to Send, which passes it to Tracker and
 * refreshes the user properties from the store and the calendar. The tracker, the store database
 * and the day manager must therefore exist before the first send. Records are filled by position,
 * so the values in the braces have to follow the order of the fields.
 */
#include "game/services/TrackerManager.h"

#include "engine/core/Log.h"
#include "game/core/DaynightManager.h"
#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Item.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"

namespace sl {

using std::to_string;

void TrackerManager::Awake() {
    PublishFirst(*this);
}

template <class Feature>
void TrackerManager::Send(const Feature& record) {
    Tracker::LogEvent(record);
    TrackUserProperties();
}

// Reads the current state on every send, so callers need not report a change of level, day, energy
// or cash.
void TrackerManager::TrackUserProperties() {
    const StoreDatabase& database = *Refs().storeDatabase;
    const TrackerController& tracker = *TrackerController::instance;
    tracker.SetUserProperty("unlock_level", to_string(database.storeLevel));
    tracker.SetUserProperty("day_process", to_string(Refs().daynightManager->Days()));
    tracker.SetUserProperty("hard_currency_current", to_string(database.energy));
    tracker.SetUserProperty("soft_currency_current", TwoDecimals(database.cash));
}

void TrackerManager::TrackSessionStart() {
    Send(Feature_SESSION_START{});
}

void TrackerManager::TrackDayStatus(int day, int time) {
    using enum Feature_DAY_STATUS::ACTION_NAME;
    const bool opening = time == DaynightManager::kOpeningHour;
    // An hour of 21 on day 3 goes out as _finish_sell with "3".
    Send(Feature_DAY_STATUS{time == 0 ? _start : opening ? _start_sell : _finish_sell, to_string(day)});
}

void TrackerManager::TrackHardCurrency(int amount, const std::string& placement, bool isRw) {
    using Record = Feature_HARD_CURRENCY;
    // The sign becomes the direction and the value loses it: -5 is _out with "5", and 0 is _in.
    // Widening to 64 bits comes first, as the magnitude of the lowest int does not fit in an int.
    Send(Record{Record::ACTION_TYPE::_action, amount < 0 ? Record::ACTION_NAME::_out : Record::ACTION_NAME::_in,
                Record::CURRENCY::_energy, to_string(std::abs(int64_t(amount))), placement,
                isRw ? "Rewarded" : "UseEnergy"});
}

void TrackerManager::TrackSoftCurrency(float amount, const std::string& placement, bool isRw) {
    using Record = Feature_SOFT_CURRENCY;
    Send(Record{Record::ACTION_TYPE::_action, amount < 0 ? Record::ACTION_NAME::_out : Record::ACTION_NAME::_in,
                Record::CURRENCY::_cash, TwoDecimals(std::abs(amount)), placement, isRw ? "Rewarded" : "Normal"});
}

void TrackerManager::TrackSoftCurrencyEndDay(float amount) {
    const StoreDatabase& database = *Refs().storeDatabase;
    float licenses = 0, stock = 0, sections = 0, objects = 0;
    for (const LicenseSO* license : database.licensesUnlocked) licenses += license->price;
    // Store sections only: the storage rooms are not counted.
    for (const SectionSO* section : database.sectionsUnlocked) sections += section->price;
    // Each displayed unit counts by itself, at its unit price.
    for (Ref<Item> unit : database.GetCurrentStore()->GetDisplayedItems()) stock += unit->productData->GetUnitPrice();
    for (Ref<Pickable> pickable : database.spawnedPickables) {
        // Cartons add their package price here as well as their contents below.
        objects += pickable->itemData->packagePrice;
        const Ref<ItemBox> carton = pickable.As<ItemBox>();
        // Other pickables and cartons without a product add nothing to the stock; a carton of 12
        // units at 2 adds 24.
        if (carton && carton->productData)
            stock += carton->productData->GetUnitPrice() * float(carton->itemList.size());
    }
    // The sums go out as cash_end_day, buy_license, buy_product_return, upgrade_store and
    // buy_cabinet, in that order.
    Send(Feature_SOFT_CURRENCY_END_DAY{TwoDecimals(amount), TwoDecimals(licenses), TwoDecimals(stock),
                                       TwoDecimals(sections), TwoDecimals(objects)});
}

void TrackerManager::TrackOrderProduct(const std::string& productID, ItemType productType, float totalValue,
                                       int quantity) {
    using enum Feature_ORDER_PRODUCT::PRODUCT_TYPE;
    // Whatever is not a product is reported as furniture.
    Send(Feature_ORDER_PRODUCT{productType == ItemType::Product ? _product : _furnitures, TwoDecimals(totalValue),
                               productID, to_string(quantity)});
}

void TrackerManager::TrackDelivery(const std::string& productID, bool speedUp, bool isRw) {
    using enum Feature_DELIVERY::ACTION_TYPE;
    // Without a speed-up the delivery is _default, whatever isRw says.
    Send(Feature_DELIVERY{productID, !speedUp ? _default : isRw ? _ads : _energy});
}

void TrackerManager::TrackManageOrder(Feature_MANAGER_ORDER::PRODUCT_TYPE type, const std::string& name, float value) {
    Send(Feature_MANAGER_ORDER{type, name, TwoDecimals(value)});
}

void TrackerManager::TrackSetPrice(const std::string& productID, float percentMarket) {
    Send(Feature_SET_PRICE{productID, TwoDecimals(percentMarket)});
}

void TrackerManager::TrackTutorial(const std::string& tutName, int tutStep) {
    Send(Feature_TUTORIAL{tutName, to_string(tutStep)});
}

void TrackerManager::TrackFirstExperience(int stepIndex) {
    using enum Feature_FIRST_EXPERIENCE_TRACK::STEP;
    // An index outside 0 to 2 makes at() throw std::out_of_range; a negative one turns into a huge
    // unsigned index.
    Send(Feature_FIRST_EXPERIENCE_TRACK{std::array{_language, _intro, _name}.at(stepIndex)});
}

void TrackerManager::TrackDecor(const std::string& decorID, Feature_DECOR_TRACK::ACTION_NAME actionName,
                                const std::string& kind, const std::string& placement) {
    // The three texts could change places without an error from the compiler; the record takes
    // placement, kind, then id.
    Send(Feature_DECOR_TRACK{actionName, placement, kind, decorID});
}

void TrackerManager::TrackUI(const std::string& uiName, const std::string& position) {
    // Read on each call, so a fetched switch takes effect at once. While it is off, the user
    // properties are not refreshed here either.
    if (Tuning().enableUITrack == 0) return Log::Info("Deny tracking UI: {}", uiName);
    using Record = Feature_UI_TRACK;
    Send(Record{Record::ACTION_NAME::_click, position, uiName, Record::ACTION_TYPE::_action});
}

void TrackerManager::TrackLoadingScreen(Feature_LOADING_SCREEN::ACTION_NAME actionName, float duration) {
    Send(Feature_LOADING_SCREEN{actionName, TwoDecimals(duration)});
}

}  // namespace sl
