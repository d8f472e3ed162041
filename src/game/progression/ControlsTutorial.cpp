#include "game/progression/ControlsTutorial.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/AudioManager.h"
#include "game/core/InputManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/ChangeStoreName.h"
#include "game/hud/UITutorial.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/ObjectiveManager.h"
#include "game/services/TrackerManager.h"

namespace sl {

namespace {

constexpr float kLeastInput = 0.1f;
constexpr float kPracticeSeconds = 1;

}  // namespace

void ControlsTutorial::GreetingDone() {
    if (step != Step::Greeting) return;
    TrackerManager::instance->TrackFirstExperience(1);
    ClosePanel(*greeting);
    Refs().changeStoreName->Open();
    Refs().storeDatabase->onStoreNameChanged.Subscribe(*this, &ControlsTutorial::SetNameDone);
    Advance(Step::Name);
}

void ControlsTutorial::Update() {
    if (step == Step::Look && Practised(InputManager::instance->look)) {
        ClosePanel(*lookTut);
        OpenPanel(*moveTut);
        Advance(Step::Move);
    } else if (step == Step::Move && Practised(InputManager::instance->move)) {
        Refs().objectiveManager->InitObjectivePanel();
        tutorialForce->SetActive(true);
        Destroy(gameObject);
    }
}

Routine ControlsTutorial::IE_Start() {
    co_await Until([] { return Refs().loadingPanel->loaded; });
    if (!Refs().saveManager->isFirstSession) {
        Destroy(gameObject);
        co_return;
    }
    TrackerManager::instance->TrackFirstExperience(0);
    OpenPanel(*greeting);
    TrackerManager::instance->TrackTutorial("Tutorial #0", 0);
    Advance(Step::Greeting);
}

void ControlsTutorial::SetNameDone() {
    TrackerManager::instance->TrackFirstExperience(2);
    Refs().storeDatabase->onStoreNameChanged.Unsubscribe(*this);
    OpenPanel(*lookTut);
    Advance(Step::Look);
}

void ControlsTutorial::Advance(Step next) {
    step = next;
    practiceTime = 0;
    Refs().audioManager->PlayAtPlayer(Refs().audioManager->notiSoundComplete);
}

bool ControlsTutorial::Practised(Vec2 input) {
    if (glm::length(input) > kLeastInput) practiceTime += Time::Delta();
    return practiceTime > kPracticeSeconds;
}

void ObjectiveSpotlight::OnEnable() {
    lift = card->Add<SortOverride>(kLiftedOrder);
    tutorialBorder->SetActive(true);
}

void ObjectiveSpotlight::OnDisable() {
    Destroy(lift);
    Destroy(tutorialBorder);
}

}  // namespace sl
