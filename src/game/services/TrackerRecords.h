/*
 * Holds the records that callers fill and the event that each of them turns into. Enums begin with
 * NONE at 0, and a record's members default to that or to an empty optional, so a field that is
 * not set is left out. The records are aggregates filled by position, which makes the order of
 * their members part of the interface.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// One record for each kind of analytics event. The dashboards know every name here, spelling and all.

namespace sl {

using EventText = std::optional<std::string>;

/// Built on the stack at every sale, so it holds its fields in place.
struct AnalyticsEvent {
    // Feature_AD_TRACK, the largest record, has exactly this many.
    static constexpr size_t kMostFields = 9;

    // A pointer, not a copy, as are the field names below: the text must outlive the event, which
    // string literals do.
    const char* name;
    std::array<std::pair<const char*, std::string>, kMostFields> parameters{};
    // Slots from this index on are unused, and readers have to stop before them.
    size_t fields = 0;

    /// A field without a value, or at NONE, is left out.
    AnalyticsEvent& Add(const char* field, const EventText& text);
    // NONE has no text in the list, hence the minus 1: with "_in" and "_out" given, _out is 2 and
    // takes index 1. The index is not checked, so the list needs a text for every other member.
    template <class Enum>
    AnalyticsEvent& Add(const char* field, Enum member, std::initializer_list<const char*> members) {
        return member == Enum::NONE ? *this : Add(field, members.begin()[int(member) - 1]);
    }
};

struct Feature_SESSION_START {
    AnalyticsEvent ToEvent() const;
};

struct Feature_DAY_STATUS {
    enum class ACTION_NAME { NONE, _start, _start_sell, _finish_sell };

    ACTION_NAME action_name{};
    EventText day_ingame;

    AnalyticsEvent ToEvent() const;
};

struct Feature_HARD_CURRENCY {
    enum class ACTION_TYPE { NONE, _action };
    enum class ACTION_NAME { NONE, _in, _out };
    enum class CURRENCY { NONE, _energy };

    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    CURRENCY currency{};
    // The value is sent as a magnitude; whether it came in or went out is told by action_name.
    EventText value, placement, group_placement;

    AnalyticsEvent ToEvent() const;
};

struct Feature_SOFT_CURRENCY {
    enum class ACTION_TYPE { NONE, _action };
    enum class ACTION_NAME { NONE, _in, _out };
    enum class CURRENCY { NONE, _cash };

    ACTION_TYPE action_type{};
    ACTION_NAME action_name{};
    CURRENCY currency{};
    EventText value, placement, group_placement;

    AnalyticsEvent ToEvent() const;
};

struct Feature_SOFT_CURRENCY_END_DAY {
    // Five texts of one type: a swap in the braces compiles and reports a sum under another name.
    EventText cash_end_day, buy_license, buy_product_return, upgrade_store, buy_cabinet;

    AnalyticsEvent ToEvent() const;
};

struct Feature_ORDER_PRODUCT {
    enum class PRODUCT_TYPE { NONE, _furnitures, _product };

    PRODUCT_TYPE product_type{};
    EventText total_value, product_id, quantity;

    AnalyticsEvent ToEvent() const;
};

struct Feature_DELIVERY {
    // The numbering follows this order, so a member added in the middle needs its text at the same
    // place in ToEvent's list.
    enum class ACTION_TYPE { NONE, _ads, _default, _energy };

    EventText product_id;
    ACTION_TYPE action_type{};

    AnalyticsEvent ToEvent() const;
};

struct Feature_MANAGER_ORDER {
    enum class PRODUCT_TYPE { NONE, _lisence, _growth };

    PRODUCT_TYPE product_type{};
    EventText product_id, total_value;

    AnalyticsEvent ToEvent() const;
};

struct Feature_SET_PRICE {
    EventText product_id, percent_market;

    AnalyticsEvent ToEvent() const;
};

struct Feature_TUTORIAL {
    EventText tutorial_name, step;

    AnalyticsEvent ToEvent() const;
};

struct Feature_FIRST_EXPERIENCE_TRACK {
    enum class STEP { NONE, _language, _intro, _name };

    STEP step{};

    AnalyticsEvent ToEvent() const;
};

struct Feature_DECOR_TRACK {
    enum class ACTION_NAME { NONE, _preview, _purchase, _equipped };

    ACTION_NAME action_name{};
    EventText purchase_placement, kind, decor_id;

    AnalyticsEvent ToEvent() const;
};

struct Feature_UI_TRACK {
    enum class ACTION_NAME { NONE, _click };
    enum class ACTION_TYPE { NONE, _action };

    ACTION_NAME action_name{};
    EventText placement, button_name;
    ACTION_TYPE action_type{};

    AnalyticsEvent ToEvent() const;
};

struct Feature_LOADING_SCREEN {
    enum class ACTION_NAME { NONE, _end, _start };

    ACTION_NAME action_name{};
    EventText duration;

    AnalyticsEvent ToEvent() const;
};

struct Feature_AD_TRACK {
    enum class ACTION_NAME { NONE, _request, _load, _load_fail, _show, _show_fail, _click };
    // These are names, not numbers: _1 has the value 1, but _0 has the value 2.
    enum class STATUS_INTERNET { NONE, _1, _0 };

    EventText ad_platform, network_error_info, ad_unit_name, mediation_error_info;
    ACTION_NAME action_name{};
    EventText ad_source, ad_format, placement;
    STATUS_INTERNET status_internet{};

    AnalyticsEvent ToEvent() const;
};

}  // namespace sl
