#include "app/Game.h"

#include "content/GameScene.h"
#include "content/catalog/Catalog.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedString.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "platform/Platform.h"
#include "platform/builtin/Journal.h"
#include "platform/builtin/JsonRemoteConfig.h"

namespace sl {
namespace {

constexpr const char* kFonts[] = {"Inter-Medium.otf", "Inter-Bold.otf", "Inter-Black.otf", "MaterialIcons-Regular.ttf",
                                  "NotoColorEmoji.ttf"};

/// These are read on first use, when it would be too late to stop with a clear message.
void CheckLazyResources() {
    for (const char* font : kFonts) {
        const auto path = ResourcePath("fonts") / font;
        if (!exists(path)) throw StartupError("The font " + path.string() + " is missing. Run ./play to restore it.");
    }
    for (size_t language = 0; language < kLanguages.size(); ++language) Localization::TableOf(int(language));
}

Json ShippedTuning() {
    const auto file = ResourcePath("data/remote_config.json");
    const Json values = Json::Load(file);
    if (!values.IsObject()) throw StartupError(file.string() + " must hold one JSON object.");
    return values;
}

}  // namespace

Game::Game(const GameSetup& setup) : scene(setup.seed) {
    CheckLazyResources();
    // Made before the platform, so that the folder stays locked until the platform has finished with it.
    Preferences& preferences = Prefs();
    Platform& host = Host();
    host.config.Overlay(ResourcePath("data/config.json"));
    if (!setup.configFile.empty()) host.config.Overlay(setup.configFile);
    host.remoteConfig = std::make_unique<JsonRemoteConfig>(host, ShippedTuning());

    const SaveFound found = preferences.Open(setup.dataDir);
    preferences.writeFailed.Subscribe(*this, [] { Host().shell->ShowToast(LocalizedString("shell.notSaved").Get()); });
    preferences.roomNeeded.Subscribe(*this, [] { Journal::MakeRoom(); });
    host.KeepRecordsIn(setup.dataDir);

    if (setup.prepare) setup.prepare();
    scene.Load(BuildGameScene);
    // Awake, the scene has every list that the tables fill.
    ImportTables(*Refs().saveManager->dataImporterExporter, ResourcePath("data"));
    if (found == SaveFound::SetAside) host.shell->ShowToast(LocalizedString("shell.saveUnreadable").Get());
    if (found == SaveFound::LostItsEnd) host.shell->ShowToast(LocalizedString("shell.saveLostItsEnd").Get());
}

Game::~Game() {
    Host().quitting.Raise();
    Prefs().Commit();
}

void Game::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused) return;
    Host().focusChanged.Raise(focused);
    Host().pauseChanged.Raise(!focused);
    // Written and folded away from the game's thread: a player who looks away and back never waits for the disk.
    Prefs().FlushAndFold();
}

}  // namespace sl
