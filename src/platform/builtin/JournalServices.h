/*
 * Declares three services that own the journals they write to, so the lines given to a service are
 * still written when it is destroyed. Each journal is opened as a spare one, which means its lines
 * may be given up on a full disk. Calls on one object must not overlap, since the analytics
 * service shares its buffer and its map of properties without a lock.
 */
#pragma once

#include "platform/Mailbox.h"
#include "platform/Services.h"
#include "platform/builtin/Journal.h"

// Services that write what they are told into the data folder. Nothing leaves the machine.

namespace sl {

class JournalAnalytics final : public Analytics {
public:
    JournalAnalytics(const std::filesystem::path& folder, Mailbox& mailbox)
        : events(folder, "analytics.jsonl", true), user(folder, "user_properties.jsonl", true), mainThread(mailbox) {}

    // The answer goes through the mailbox, like one that a service would have to wait for.
    void CheckAvailable(Callback<bool> done) override { mainThread.Post(std::move(done), true); }
    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    Journal events;
    /// Holds the changes only.
    Journal user;
    // The last value of each name since this object was made. It starts empty and is not filled
    // from the journal, so the first setting after a launch is written even if the value is an old
    // one.
    std::map<std::string, std::string> properties;
    /// Written over for each entry, since an event comes with every sale.
    std::string line;
    // Held by reference, so the mailbox must outlive this.
    Mailbox& mainThread;
};

class JournalAttribution final : public Attribution {
public:
    JournalAttribution(const std::filesystem::path& folder, std::string token)
        : journal(folder, "attribution.jsonl", true), appToken(std::move(token)) {}

    void TrackEvent(const std::string& token, const Parameters& partnerParameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void Write(const std::string& event, const Json& parameters);

    Journal journal;
    std::string appToken;
};

class JournalCrashReporter final : public CrashReporter {
public:
    explicit JournalCrashReporter(const std::filesystem::path& folder) : journal(folder, "crashes.jsonl", true) {}

    void LogException(const std::string& message) override;

private:
    Journal journal;
};

}  // namespace sl
