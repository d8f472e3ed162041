#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

// The outside services. They are called on the game's thread, and a Callback runs there on a later frame.

namespace sl {

using ServiceValue = std::variant<std::string, double>;

/// Tuning values that can change without a new build.
class RemoteConfig {
public:
    using Values = std::map<std::string, ServiceValue>;
    struct FetchResult {
        bool succeeded = false;
        std::string error;
    };

    virtual ~RemoteConfig() = default;

    virtual void CheckAvailable(Callback<bool> done) = 0;
    /// What a key reads as while no fetch has set it. A fetched value of another type than its default is ignored.
    virtual void SetDefaults(Values defaults) = 0;
    virtual void Fetch(Callback<FetchResult> done) = 0;
    /// Makes the last fetched values the ones that are read.
    virtual void Activate() = 0;
    virtual double GetNumber(const std::string& key) const = 0;
    virtual std::string GetText(const std::string& key) const = 0;
};

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, ServiceValue>>;

    virtual ~Analytics() = default;

    virtual void CheckAvailable(Callback<bool> done) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
};

class Attribution {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void TrackEvent(const std::string& token, const Parameters& partnerParameters = {}) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    /// Marks what is sent as test data.
    bool sandbox = false;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void LogException(const std::string& message) = 0;
};

class Identifiers {
public:
    virtual ~Identifiers() = default;

    virtual std::string DeviceId() = 0;
    /// Answers nothing when there is none to be had.
    virtual void GetInstallationId(Callback<std::optional<std::string>> done) = 0;
};

/// An earlier run that did not end cleanly.
struct ExitRecord {
    std::string Description;
    std::string Reason;
    std::string ID;
};

class ExitRecords {
public:
    virtual ~ExitRecords() = default;

    /// Hands each record over once, oldest first.
    virtual void Fetch(Callback<std::vector<ExitRecord>> delivered) = 0;
};

/// The app store's rating flow. Each step answers whether it succeeded.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual void RequestFlow(Callback<bool> done) = 0;
    virtual void LaunchFlow(Callback<bool> done) = 0;
};

}  // namespace sl
