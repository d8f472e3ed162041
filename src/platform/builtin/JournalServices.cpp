#include "platform/builtin/JournalServices.h"

namespace sl {
namespace {

Json Entry(const std::string& event, const Json& parameters) {
    return Json::Object().Set("event", event).Set("params", parameters);
}

}  // namespace

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (std::exchange(properties[name], value) != value) user.Append(Json::Object().Set(name, value));
}

void JournalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Json written = Json::Object();
    for (const auto& [key, value] : parameters) {
        written.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    events.Append(Entry(name, written));
}

void JournalAttribution::TrackEvent(const std::string& token, const Parameters& partnerParameters) {
    Json written = Json::Object();
    for (const auto& [key, value] : partnerParameters) written.Set(key, value);
    Write(token, written);
}

void JournalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Write("ad_revenue", Json::Object()
                            .Set("source", revenue.source)
                            .Set("revenue", revenue.revenue)
                            .Set("currency", revenue.currency)
                            .Set("unit", revenue.unit)
                            .Set("placement", revenue.placement));
}

void JournalAttribution::Write(const std::string& event, const Json& parameters) {
    journal.Append(
        Entry(event, parameters).Set("app", appToken).Set("environment", sandbox ? "sandbox" : "production"));
}

void JournalCrashReporter::LogException(const std::string& message) {
    journal.Append(Entry("exception", Json::Object().Set("message", message)));
}

}  // namespace sl
