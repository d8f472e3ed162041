#pragma once

#include "platform/Mailbox.h"
#include "platform/Services.h"
#include "platform/builtin/Journal.h"

// What the data folder remembers about this installation, apart from the save.

namespace sl {

/// Random, and made once for each data folder. Nothing about the hardware goes into them.
class StoredIdentifiers final : public Identifiers {
public:
    StoredIdentifiers(const std::filesystem::path& folder, Mailbox& mailbox);

    std::string DeviceId() override { return deviceId; }
    void GetInstallationId(Callback<std::optional<std::string>> done) override {
        mainThread.Post(std::move(done), installationId);
    }

private:
    std::string deviceId;
    std::string installationId;
    Mailbox& mainThread;
};

/// Keeps a marker file for as long as it lives, so one that is there at the start was left by a run that died.
class MarkerExitRecords final : public ExitRecords {
public:
    MarkerExitRecords(const std::filesystem::path& folder, Mailbox& mailbox);
    ~MarkerExitRecords() override;

    void Fetch(Callback<std::vector<ExitRecord>> delivered) override;

private:
    /// Holds the record that this run becomes if it does not end cleanly.
    Journal marker;
    Journal records;
    Mailbox& mainThread;
};

}  // namespace sl
