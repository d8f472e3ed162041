#include "game/progression/ObjectiveManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/StockingSteps.h"
#include "game/services/RateBox.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Container.h"

namespace sl {

namespace {

constexpr Color kSplash = Color::Hex(0xFFEB04);
constexpr float kSplashSeconds = 0.7f;
constexpr int kLastIndexWithoutReminders = 10;

bool OwnsDisplayFurniture() {
    return std::ranges::any_of(Refs().storeDatabase->spawnedPickables,
                               [](const Ref<Pickable>& object) { return bool(object.As<Container>()); });
}

}  // namespace

const ObjectiveConfigs& ObjectiveManager::ActiveJourney() const {
    const size_t named = size_t(Tuning().userJourney);
    return *journeys.at(named < journeys.size() ? named : 0);
}

void ObjectiveManager::InitObjectivePanel() {
    Begin(0, 0);
}

void ObjectiveManager::LoadObjectiveSave(int currentIndex, int progress) {
    const ObjectiveConfigs& active = ActiveJourney();
    if (const auto props = active.objectives.at(0).As<SpawnStartingProps>(); props && !OwnsDisplayFurniture()) {
        Guarded(typeid(*props), "the starter shelf", [&] { props->DoSpawnStartingProps(); });
    }
    const int firstGoal = active.lastTutorialObjectiveIndex;
    currentIndex < firstGoal ? Begin(firstGoal, 0) : Begin(currentIndex, progress);
}

Ref<Objective> ObjectiveManager::GetCurrentObjective() const {
    if (!journey || currentObjectiveIndex >= int(journey->objectives.size())) return nullptr;
    return journey->objectives[currentObjectiveIndex];
}

bool ObjectiveManager::InTutorial() const {
    return bool(GetCurrentObjective().As<Tutorial>());
}

void ObjectiveManager::UpdateProgress(int progress) {
    currentProgress = progress;
    SaveObjective();
}

void ObjectiveManager::Update() {
    if (!Refs().loadingPanel->loaded) return;
    UpdateReminder();
    if (const Ref<Objective> current = GetCurrentObjective()) current->OnUpdateObjective();
    if (const Ref<Objective> current = GetCurrentObjective()) ShowHint(current->Hint());
}

void ObjectiveManager::Begin(int index, int progress) {
    if (const Ref<Objective> current = GetCurrentObjective()) {
        Unfollow(*current);
        current->Stop();
    }
    journey = ActiveJourney();
    currentObjectiveIndex = index;
    currentProgress = progress;
    timer = timerCd;
    LoadObjective();
}

void ObjectiveManager::LoadObjective() {
    Announce();
    const Ref<Objective> current = GetCurrentObjective();
    energyReward->gameObject->Parent()->SetActive(current && current->energyReward > 0);
    if (!current) {
        objectiveTitle->SetText("Objective");
        objectiveText->SetText("Expand your store, earn a lot of maney");
        ShowHint({});
        return SaveObjective();
    }

    // At a launch, the start-up offers the prompt once the loading screen has gone.
    if (currentObjectiveIndex == journey->lastTutorialObjectiveIndex && Refs().loadingPanel->loaded) {
        Refs().uiManager->rateBox->OpenRateBox();
    }
    energyReward->SetText("+" + std::to_string(current->energyReward));
    objectiveTitle->Bind(Strings().objectiveTitle.With(currentObjectiveIndex + 1));
    const auto describe = [this, current] { objectiveText->Bind(current->objectiveDescriptionString); };
    describe();
    current->descriptionChanged.Subscribe(*this, describe);
    current->objectiveComplete.Subscribe(*this, &ObjectiveManager::OnObjectiveComplete);
    current->OnStartObjective();
    SaveObjective();
}

void ObjectiveManager::Announce() {
    objectivePanel->SetActive(false);
    objectivePanel->SetActive(true);
    Refs().audioManager->PlayAtPlayer(Refs().audioManager->notiSoundComplete);
    splash->SetColor(kSplash);
    TweenAlpha(*splash, 0, kSplashSeconds).Unscaled();
}

void ObjectiveManager::OnObjectiveComplete() {
    Unfollow(*GetCurrentObjective());
    currentProgress = 0;
    ++currentObjectiveIndex;
    LoadObjective();
}

void ObjectiveManager::Unfollow(Objective& objective) {
    objective.objectiveComplete.Unsubscribe(*this);
    objective.descriptionChanged.Unsubscribe(*this);
}

void ObjectiveManager::SaveObjective() {
    Refs().saveManager->SaveObjective(currentObjectiveIndex, currentProgress);
}

void ObjectiveManager::ShowHint(const LocalizedString& hint) {
    if (hint == hintText->Binding()) return;
    hintText->Bind(hint);
    hintText->gameObject->SetActive(!hint.Empty());
}

void ObjectiveManager::UpdateReminder() {
    if (timer > 0) timer -= Time::Delta();
    if (timer > 0 || currentObjectiveIndex <= kLastIndexWithoutReminders) return;
    isReminderActive = !isReminderActive;
    timer = isReminderActive ? activeTime : timerCd;
    if (!isReminderActive) return ClosePanel(*reminderPanel);
    reminderText->Bind(Random().Pick(Strings().reminderStringList));
    reminderText->SetColor(kGreen);
    OpenPanel(*reminderPanel);
}

}  // namespace sl
