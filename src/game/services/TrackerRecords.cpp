/*
 * Builds the event for each kind of record. A ToEvent begins with the event's name and chains one
 * Add per field, which sets the order of the fields. Texts are filtered in the Add below; enum
 * members first pass through the header's template, which picks a text from the list given with
 * the call. Such a list has to follow its enum's members after NONE, in the same order.
 */
#include "game/services/TrackerRecords.h"

#include <stdexcept>

namespace sl {

// Returns the event itself so that calls can be chained. In ToEvent that is a temporary, which the
// return by value copies before it ends.
AnalyticsEvent& AnalyticsEvent::Add(const char* field, const EventText& text) {
    // A skipped field takes up no slot, so the slots in use have no gaps. An empty string is a
    // value and is kept.
    if (!text || *text == "NONE") return *this;
    // Checked before the write, as a tenth field would land past the end of the array.
    if (fields == kMostFields) throw std::logic_error(std::string("too many fields in ") + name);
    parameters[fields].first = field;
    // The count goes up only here, so the name and its text share one slot.
    parameters[fields++].second = *text;
    return *this;
}

AnalyticsEvent Feature_SESSION_START::ToEvent() const {
    return AnalyticsEvent{"session_start"};
}

// _start_sell has the value 2 and picks the second text, at index 1.
AnalyticsEvent Feature_DAY_STATUS::ToEvent() const {
    return AnalyticsEvent{"day_status"}
        .Add("action_name", action_name, {"_start", "_start_sell", "_finish_sell"})
        .Add("day_ingame", day_ingame);
}

AnalyticsEvent Feature_HARD_CURRENCY::ToEvent() const {
    return AnalyticsEvent{"hard_currency"}
        .Add("action_type", action_type, {"_action"})
        .Add("action_name", action_name, {"_in", "_out"})
        .Add("currency", currency, {"_energy"})
        .Add("value", value)
        .Add("placement", placement)
        .Add("group_placement", group_placement);
}

AnalyticsEvent Feature_SOFT_CURRENCY::ToEvent() const {
    return AnalyticsEvent{"soft_currency"}
        .Add("action_type", action_type, {"_action"})
        .Add("action_name", action_name, {"_in", "_out"})
        .Add("currency", currency, {"_cash"})
        .Add("value", value)
        .Add("placement", placement)
        .Add("group_placement", group_placement);
}

AnalyticsEvent Feature_SOFT_CURRENCY_END_DAY::ToEvent() const {
    return AnalyticsEvent{"soft_currency_end_day"}
        .Add("cash_end_day", cash_end_day)
        .Add("buy_license", buy_license)
        .Add("buy_product_return", buy_product_return)
        .Add("upgrade_store", upgrade_store)
        .Add("buy_cabinet", buy_cabinet);
}

AnalyticsEvent Feature_ORDER_PRODUCT::ToEvent() const {
    return AnalyticsEvent{"order_product"}
        .Add("product_type", product_type, {"_furnitures", "_product"})
        .Add("total_value", total_value)
        .Add("product_id", product_id)
        .Add("quantity", quantity);
}

// A default delivery is member 2, so its text stands second.
AnalyticsEvent Feature_DELIVERY::ToEvent() const {
    return AnalyticsEvent{"delivery"}
        .Add("product_id", product_id)
        .Add("action_type", action_type, {"_ads", "_default", "_energy"});
}

AnalyticsEvent Feature_MANAGER_ORDER::ToEvent() const {
    return AnalyticsEvent{"manager_order"}
        .Add("product_type", product_type, {"_lisence", "_growth"})
        .Add("product_id", product_id)
        .Add("total_value", total_value);
}

AnalyticsEvent Feature_SET_PRICE::ToEvent() const {
    return AnalyticsEvent{"set_price"}.Add("product_id", product_id).Add("percent_market", percent_market);
}

AnalyticsEvent Feature_TUTORIAL::ToEvent() const {
    return AnalyticsEvent{"tutorial"}.Add("tutorial_name", tutorial_name).Add("step", step);
}

// At NONE the event is still built, with no fields.
AnalyticsEvent Feature_FIRST_EXPERIENCE_TRACK::ToEvent() const {
    return AnalyticsEvent{"first_experience_track"}.Add("step", step, {"_language", "_intro", "_name"});
}

AnalyticsEvent Feature_DECOR_TRACK::ToEvent() const {
    return AnalyticsEvent{"decor_track"}
        .Add("action_name", action_name, {"_preview", "_purchase", "_equipped"})
        .Add("purchase_placement", purchase_placement)
        .Add("kind", kind)
        .Add("decor_id", decor_id);
}

AnalyticsEvent Feature_UI_TRACK::ToEvent() const {
    return AnalyticsEvent{"ui_track"}
        .Add("action_name", action_name, {"_click"})
        .Add("placement", placement)
        .Add("button_name", button_name)
        .Add("action_type", action_type, {"_action"});
}

// _end is member 1 and _start member 2, so the texts stand in that order and not in the order of
// time.
AnalyticsEvent Feature_LOADING_SCREEN::ToEvent() const {
    return AnalyticsEvent{"loading_screen"}
        .Add("action_name", action_name, {"_end", "_start"})
        .Add("duration", duration);
}

// Fills all nine slots when every value is set, so another field here needs a larger kMostFields.
AnalyticsEvent Feature_AD_TRACK::ToEvent() const {
    return AnalyticsEvent{"ad_track"}
        .Add("ad_platform", ad_platform)
        .Add("network_error_info", network_error_info)
        .Add("ad_unit_name", ad_unit_name)
        .Add("mediation_error_info", mediation_error_info)
        .Add("action_name", action_name, {"_request", "_load", "_load_fail", "_show", "_show_fail", "_click"})
        .Add("ad_source", ad_source)
        .Add("ad_format", ad_format)
        .Add("placement", placement)
        .Add("status_internet", status_internet, {"_1", "_0"});
}

}  // namespace sl
