/*
 * Teaches two computer screens by lifting a control above the rest and setting a hand on it. The
 * furniture lesson works through a list of controls: Lift raises one, and its completion reaches
 * CompleteStep, which lowers it before setting up the next. A null entry is left for Update to
 * find among the list's rows. The price lesson lifts one slider and completes when its value
 * changes.
 */
#include "game/progression/ScreenTutorials.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/computer/ItemLists.h"
#include "game/computer/SetPricePanel.h"

namespace sl {

void FurnitureOrderTutorial::Update() {
    // A control named in the list has already been lifted by SetupStep, so only a null entry needs
    // the search.
    if (steps.at(currentStepIndex)) return;
    const auto showsTarget = [this](const FurnitureRowCellView& cell) {
        return cell.container->ActiveInHierarchy() && cell.CompareData(targetFurniture);
    };
    // The list may have given the row to other furniture.
    if (detectedView && !showsTarget(*detectedView)) Lower();
    // Lower clears detectedView, so a row that was given away is searched for again in this same
    // call.
    if (detectedView) return;
    furnitureParent->ForEach<FurnitureRowCellView>([&](FurnitureRowCellView& cell) {
        if (showsTarget(cell)) detectedView = cell;
    });
    if (!detectedView) return;
    // The mask keeps the list from being scrolled, so the whole button must be in view.
    detectedView->gridPanel->scroller->Reveal(detectedView->addBtn->GetRect());
    Lift(*detectedView->addBtn->gameObject);
}

void FurnitureOrderTutorial::SetupStep() {
    if (const Ref<GameObject> control = steps.at(currentStepIndex)) Lift(*control);
}

void FurnitureOrderTutorial::Lift(GameObject& control) {
    lifted = control.Add<UIInteractionTutorial>();
    lifted->lastStep = currentStepIndex + 1 == steps.size();
    lifted->onComplete = {*this, &FurnitureOrderTutorial::CompleteStep};
    lifted->Init();
    fullBlackScreen->SetActive(true);
    handIndicator = Spawn(handTemplate, control);
}

void FurnitureOrderTutorial::Lower() {
    if (lifted) lifted->CleanUp();
    Destroy(Ref<Component>(std::exchange(lifted, nullptr)));
    Destroy(handIndicator);
    detectedView = nullptr;
    fullBlackScreen->SetActive(false);
}

void FurnitureOrderTutorial::CompleteStep(bool lastStep) {
    Lower();
    // The index stays on the last step, which keeps the lookups by currentStepIndex within the
    // list.
    if (lastStep) return Complete();
    ++currentStepIndex;
    SetupStep();
}

void SetPriceTutorial::Init() {
    lift = setPrice->slider->gameObject->Add<SortOverride>(kLiftedOrder);
    handIndicator = Spawn(handTemplate, setPrice->slider->handle->gameObject);
    setPrice->sliderChange.Subscribe(*this, &SetPriceTutorial::Complete);
}

void SetPriceTutorial::OnDestroy() {
    Destroy(lift);
    Destroy(handIndicator);
}

}  // namespace sl
