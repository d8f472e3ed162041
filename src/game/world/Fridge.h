#pragma once

#include "game/world/Container.h"

namespace sl {

/// Display furniture behind doors. They open for the Open button, an aimed carton and the price editor.
class CooledContainer : public Container {
public:
    bool doorOpened = false;

    void OnActorGetNear() { SetDoorsOpen(true); }
    void OnActorLeave() { SetDoorsOpen(false); }
    void OnItemBoxPointing() override { OnActorGetNear(); }
    void OnItemBoxStopPointing() override { OnActorLeave(); }

    void OnPointed() override;
    void OnStopPointing() override;
    void Picked(Player& player) override;

protected:
    /// Swings `door` to `maxAngle` about a local axis, or back, as `doorOpened` says.
    void Swing(Transform& door, Vec3 axis, float maxAngle) const;

private:
    virtual void SwingDoors() = 0;
    void SetDoorsOpen(bool isOpen);

    ContextButton open, close;
};

class Fridge final : public CooledContainer {
public:
    Ref<Transform> door;
    float doorMaxAngle = 0;

private:
    void SwingDoors() override { Swing(*door, kUp, doorMaxAngle); }
};

class FridgeDoubleDoor final : public CooledContainer {
public:
    Ref<Transform> door, door2;
    float doorMaxAngle = 0, door2MaxAngle = 0;

private:
    void SwingDoors() override {
        Swing(*door, kUp, doorMaxAngle);
        Swing(*door2, kUp, door2MaxAngle);
    }
};

/// A chest, whose door is its lid.
class Freezer final : public CooledContainer {
public:
    Ref<Transform> door;
    float doorMaxAngle = 0;

private:
    void SwingDoors() override { Swing(*door, kRight, doorMaxAngle); }
};

}  // namespace sl
