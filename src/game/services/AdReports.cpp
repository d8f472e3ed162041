/*
 * Turns each step in an ad's life into records for analytics, attribution or both. Most functions
 * go through Track, which fills in the fields that every analytics record shares, while Succeeded
 * and Failed write only to attribution. NotReady and ShowFailed do both, and Paid sends the same
 * revenue to each service. Nothing is kept between calls, so the caller supplies the format, unit
 * and placement each time.
 */
#include "game/services/AdReports.h"

#include "game/services/Constants.h"
#include "game/services/Tracker.h"
#include "game/services/TrackingEvent.h"
#include "platform/Platform.h"

namespace sl::adReport {
namespace {

using Action = Feature_AD_TRACK::ACTION_NAME;
using Internet = Feature_AD_TRACK::STATUS_INTERNET;

constexpr char kAdResult[] = "adResult";
constexpr double kMicrosPerDollar = 1e6;

// Takes the record by value, so a caller names only the fields of its own step. The four set here
// overwrite whatever it passed, and the connection is read at the moment of the report.
void Track(const Format& format, Action action, Feature_AD_TRACK record = {}) {
    record.ad_platform = "Admob";
    record.ad_format = format.analyticsName;
    record.action_name = action;
    record.status_internet = Constants::CheckInternet() ? Internet::_1 : Internet::_0;
    Tracker::LogEvent(record);
}

}  // namespace

void Requested(const Format& format) {
    Track(format, Action::_request);
}

void Loaded(const Format& format, const std::string& unit) {
    Track(format, Action::_load, {.ad_unit_name = unit});
}

void LoadFailed(const Format& format, const std::string& error) {
    Track(format, Action::_load_fail, {.network_error_info = error});
}

void Opened(const Format& format, const std::string& placement) {
    Track(format, Action::_show, {.placement = placement});
}

void NotReady(const Format& format, const std::string& placement) {
    Track(format, Action::_show_fail, {.network_error_info = "ad_not_ready", .placement = placement});
    // Passes the connection on, so attribution can tell an ad missing offline from one missing
    // online.
    Failed(format, placement, Constants::CheckInternet());
}

void ShowFailed(const Format& format, const std::string& placement, const std::string& error) {
    Track(format, Action::_show_fail, {.network_error_info = error, .placement = placement});
    Failed(format, placement);
}

// A banner has no separate opening step, so one load yields both records.
void BannerLoaded() {
    Track(kBanner, Action::_load);
    Track(kBanner, Action::_show);
}

void BannerClicked() {
    Track(kBanner, Action::_click);
}

void Paid(const Format& format, const std::string& unit, const AdValue& value) {
    // Revenue arrives in millionths: 2,500 micros become 0.0025 dollars.
    const double dollars = double(value.micros) / kMicrosPerDollar;
    Host().analytics->LogEvent("paid_ad_impression", {{"currency", "usd"},
                                                      {"value", dollars},
                                                      {"ad_platform", "admob"},
                                                      {"ad_format", format.revenueName},
                                                      {"precision", value.precision},
                                                      {"ad_unit_name", unit}});
    Host().attribution->TrackAdRevenue({"admob_sdk", dollars, "usd", unit, format.revenueName});
    Attribute("paidImpression");
}

// Not for kBanner, whose attributionName is null; the same holds for Failed.
void Succeeded(const Format& format, const std::string& placement) {
    Attribute(
        kAdResult,
        {{"action_name", format.attributionName}, {"status_result", "_succeed"}, {"status_Ad_position", placement}});
}

void Failed(const Format& format, const std::string& placement, bool online) {
    Attribute(kAdResult, {{"action_name", format.attributionName},
                          {"status_result", "_fail"},
                          {"status_internet", online ? "_yes" : "_no"},
                          {"status_Ad_position", placement}});
}

}  // namespace sl::adReport
