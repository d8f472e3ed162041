#include "content/Managers.h"

#include "content/catalog/Catalog.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "game/core/AudioManager.h"
#include "game/core/BackgroundMusicSelector.h"
#include "game/core/CheatManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/core/TimeManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/TrackerManager.h"

namespace sl {
namespace {

AudioManager& BuildAudio(GameObject& root) {
    GameObject& object = root.AddChild("Audio");
    object.SetActive(false);
    auto& audio = object.Add<AudioManager>();
    audio.bgMusicAS = object.Add<AudioSource>();
    audio.bgMusicSelector = object.Add<BackgroundMusicSelector>();
    audio.bgMusicSelector->audioSource = audio.bgMusicAS;
    AddEffects(audio);
    AddMusic(audio);
    Scene::Get<Audio>().Prepare(audio.EverySound());
    return audio;
}

/// As long as the real table: were that one faulty, a shorter one would cap the saved level, and the next sale save it
/// so.
std::vector<LevelConfig> FallbackLevels() {
    constexpr int kLevels = 50;
    std::vector<LevelConfig> levels;
    for (int level = 1; level <= kLevels; ++level) {
        levels.push_back({.expRequired = 1000 * level, .energy = 5 * level, .cash = 50 * level});
    }
    return levels;
}

}  // namespace

void BuildManagers(GameObject& root, SceneReferences& refs) {
    GameObject& managers = root.AddChild("Managers");
    managers.Add<TimeManager>();
    refs.globalEvent = managers.Add<GlobalEvent>();
    refs.localizedStringManager = managers.Add<LocalizationStringManager>();
    auto& tuning = managers.Add<RemoteConfigControl>();
    managers.Add<TrackerManager>();
    root.AddChild("Tracker").Add<TrackerController>();

    // The load runs in this one's first frame, before the others' own.
    refs.saveManager = managers.Add<SaveManager>();
    auto& database = managers.Add<StoreDatabase>();
    refs.storeDatabase = database;
    // These stand until remote configuration answers, and the tables are in.
    database.cash = float(tuning.startCash);
    database.energy = tuning.startEnergy;
    database.levelExpConfig = FallbackLevels();
    LoadCatalog(database, ResourcePath("data"));
    auto& tables = managers.Add<DataImporterExporter>();
    tables.storeDatabase = database;
    tables.configDataSets = LoadDataSets(ResourcePath("data"));
    refs.saveManager->dataImporterExporter = tables;

    refs.gameManager = managers.Add<GameManager>();
    refs.cheatManager = managers.Add<CheatManager>();
    refs.audioManager = BuildAudio(root);
}

}  // namespace sl
