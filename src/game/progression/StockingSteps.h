#pragma once

#include "game/progression/Tutorial.h"

namespace sl {

class Container;
class ItemArea;
class ItemBox;
class ItemSO;

// The tutorial's first steps, which hand the starter shelf and carton on to each other. None can be wedged: a step
// that has been done early, or that has nothing left to do it with, completes by itself.

/// A step that needs the starter carton in the player's hands, and points at it while it is not.
class CartonStep : public ObjectTurorial {
public:
    Ref<ItemBox> targetBox;
    LocalizedString droppedHint;

protected:
    Ref<GameObject> Target() const override;
    const LocalizedString& Hint() const override;
};

class DisplaceItemTutorial final : public CartonStep {
public:
    LocalizedString closedHint;

private:
    void OnStartObjective() override;
    void OnUpdateObjective() override;
    void Stop() override;
    const LocalizedString& Hint() const override;
};

class OpenBoxTutorial final : public CartonStep {
public:
    Ref<DisplaceItemTutorial> displaceItemTutorial;

private:
    void OnStartObjective() override;
    void OnUpdateObjective() override;
};

class PickUpItemBoxTutorial final : public ObjectTurorial {
public:
    Ref<OpenBoxTutorial> openBoxTutorial;
    const ItemSO* firstItemToSpawn = nullptr;
    Ref<Transform> itemSpawnPos;

private:
    void OnStartObjective() override;
};

class SetPriceItemTutorial final : public ObjectTurorial {
public:
    Ref<Container> targetContainer;

private:
    void OnStartObjective() override;
    void OnUpdateObjective() override;
    Ref<GameObject> Target() const override;
    Vec3 Offset(const GameObject& target) const override;
    /// The first face, in list order, that holds a product.
    Ref<ItemArea> StockedFace() const;
    void WaitForAStockedFace();

    /// The face whose price the lesson waits for: the first stocked one, chosen again if it is emptied.
    Ref<ItemArea> face;
};

class SpawnStartingProps final : public Tutorial {
public:
    const ItemSO* firstContainerToSpawn = nullptr;
    Ref<Transform> containerSpawnPos;
    Ref<DisplaceItemTutorial> displaceItemTutorial;
    Ref<SetPriceItemTutorial> setPriceItemTutorial;

    Container& DoSpawnStartingProps();

private:
    void OnStartObjective() override;
};

class ThrowToTrashTutorial final : public ObjectTurorial {
public:
    LocalizedString droppedHint;

private:
    void OnStartObjective() override;
    void OnUpdateObjective() override;
    Ref<GameObject> Target() const override;
    const LocalizedString& Hint() const override;
};

}  // namespace sl
