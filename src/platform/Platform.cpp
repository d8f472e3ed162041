/*
 * Fills the platform with its built-in services, and runs the mailbox's work in the input phase,
 * which is when their posted answers reach the game.
 */
#include "platform/Platform.h"

#include "platform/builtin/HouseAdNetwork.h"
#include "platform/builtin/InGameShell.h"
#include "platform/builtin/Installation.h"
#include "platform/builtin/JournalServices.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "platform/desktop/CurlHttp.h"

namespace sl {

Platform::Platform()
    : shell(std::make_unique<InGameShell>(mainThread)),
      http(std::make_unique<CurlHttp>(device, mainThread)),
      remoteConfig(std::make_unique<JsonRemoteConfig>(*this)),
      review(std::make_unique<BrowserReview>(*this)),
      ads(std::make_unique<HouseAdNetwork>()) {
    // With an empty folder these services keep no files, yet their pointers are set from the
    // start.
    KeepRecordsIn({});
}

// Defined here, where AdNetwork is a complete type, as its unique_ptr needs.
Platform::~Platform() = default;

// The app token is read from `config` now, so Overlay has to come first.
void Platform::KeepRecordsIn(const std::filesystem::path& folder) {
    analytics = std::make_unique<JournalAnalytics>(folder, mainThread);
    attribution = std::make_unique<JournalAttribution>(folder, config.attributionAppToken);
    crashReporter = std::make_unique<JournalCrashReporter>(folder);
    identifiers = std::make_unique<StoredIdentifiers>(folder, mainThread);
    exitRecords = std::make_unique<MarkerExitRecords>(folder, mainThread);
}

void Platform::Step(Phase phase) {
    if (phase == Phase::Input) mainThread.Deliver();
}

}  // namespace sl
