#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Mailbox.h"
#include "platform/Services.h"
#include "platform/Shell.h"

namespace sl {

class AdNetwork;

/// The device and the outside services. It starts out with built-in forms that touch neither the disk nor the
/// desktop and answer on the next frame; the app, or a test, puts others in their place before the scene is loaded.
class Platform final : public System {
public:
    Platform();
    ~Platform() override;

    Device device;
    Config config;
    int targetFrameRate = 60;

    /// True on leaving for the background, false on coming back.
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    /// The last thing to happen while the scene is whole. The preferences are committed after it, as after a pause.
    Event<> quitting;

    // Declared before the services, whose threads post to it until they end.
    Mailbox mainThread;

    std::unique_ptr<Shell> shell;
    std::unique_ptr<Http> http;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<Identifiers> identifiers;
    std::unique_ptr<ExitRecords> exitRecords;
    std::unique_ptr<InAppReview> review;
    std::unique_ptr<AdNetwork> ads;

    /// Puts in place the built-in services that keep files: the journals, the identifiers and the exit records.
    void KeepRecordsIn(const std::filesystem::path& folder);

private:
    void Step(Phase phase) override;
};

inline Platform& Host() {
    return Scene::Get<Platform>();
}

}  // namespace sl
