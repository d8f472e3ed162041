#pragma once

#include <vector>

#include "game/hud/UITutorial.h"

namespace sl {

class FurnitureRowCellView;
class ItemSO;
class SetPricePanel;

/// Walks the player through putting a piece of furniture in the cart, one lifted control at a time.
class FurnitureOrderTutorial final : public UITutorial {
public:
    Template handTemplate;
    /// The content of the furniture list.
    Ref<GameObject> furnitureParent;
    Ref<GameObject> fullBlackScreen;
    /// The controls, in order. A null one stands for the add button of `targetFurniture`, wherever the list shows it.
    std::vector<Ref<GameObject>> steps;
    const ItemSO* targetFurniture = nullptr;

private:
    void Init() override { SetupStep(); }
    void Update() override;
    void OnDestroy() override { Lower(); }

    void SetupStep();
    void Lift(GameObject& control);
    void Lower();
    void CompleteStep(bool lastStep);

    size_t currentStepIndex = 0;
    Ref<UIInteractionTutorial> lifted;
    Ref<GameObject> handIndicator;
    Ref<FurnitureRowCellView> detectedView;
};

/// Masks all of the price editor but its slider, until that has been moved.
class SetPriceTutorial final : public UITutorial {
public:
    Ref<SetPricePanel> setPrice;
    Template handTemplate;

private:
    void Init() override;
    void OnDestroy() override;

    Ref<Component> lift;
    Ref<GameObject> handIndicator;
};

}  // namespace sl
