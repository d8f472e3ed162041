/*
 * Turns analytics, attribution and crash calls into JSON entries for journals, whose own threads
 * write them to disk. Analytics builds the text of an entry straight into one reused string, while
 * attribution and crash entries are built as Json objects around Entry. User properties are
 * compared with the values already seen before anything is written.
 */
#include "platform/builtin/JournalServices.h"

namespace sl {
namespace {

Json Entry(const std::string& event, const Json& parameters) {
    return Json::Object().Set("event", event).Set("params", parameters);
}

}  // namespace

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    const auto known = properties.find(name);
    if (known == properties.end()) {
        properties.emplace(name, value);
    } else if (known->second != value) {
        known->second = value;
    } else {
        // The value is the one already known, so no line is written: setting "level" to "3" twice
        // in a row gives one line, and then "4" gives a second.
        return;
    }
    // Assigning replaces what the last entry left in the string, so nothing has to be cleared
    // after an append.
    line = "{";
    Json::AppendString(line, name);
    line += ':';
    Json::AppendString(line, value);
    line += '}';
    user.AppendLine(line);
}

void JournalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    line = R"({"event":)";
    Json::AppendString(line, name);
    line += R"(,"params":{)";
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& [key, value] = parameters[i];
        // The comma goes before each pair but the first, so two pairs get one comma and an empty
        // list still gives "params":{}.
        if (i > 0) line += ',';
        Json::AppendString(line, key);
        line += ':';
        if (const double* number = std::get_if<double>(&value)) {
            Json::AppendNumber(line, *number);
        } else {
            Json::AppendString(line, std::get<std::string>(value));
        }
    }
    line += "}}";
    events.AppendLine(line);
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
    // The app and environment stand beside "event" and "params", not inside the parameters, so
    // they cannot clash with a partner's keys.
    journal.Append(
        Entry(event, parameters).Set("app", appToken).Set("environment", sandbox ? "sandbox" : "production"));
}

void JournalCrashReporter::LogException(const std::string& message) {
    journal.Append(Entry("exception", Json::Object().Set("message", message)));
}

}  // namespace sl
