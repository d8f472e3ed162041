#pragma once

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/world/Pickable.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"
#include "playtest/Stocking.h"
#include "support/WholeGame.h"

namespace sl {

/// The whole game, with the player free to move in the middle of the starter room and the button lessons seen.
class Shopkeeper : public WholeGame {
public:
    Shopkeeper() {
        Begin();
        SkipButtonLessons();
    }

    void Restart() {
        Do("relaunch");
        Begin();
    }
    /// The nearest object of that name.
    template <class T>
    static T& The(std::string_view name) {
        return *FindInWorld(name)->Get<T>();
    }
    /// Aims at something and presses the interact key for long enough to lift anything.
    template <class T = Pickable>
    T& Lift(const std::string& name) {
        Do("aim " + name + "\nkey F 1.1\nwait 0.3");
        return *Refs().player->pickupObject.As<T>();
    }
    /// Taps a context button, by its label's key, and lets its repeat run out.
    void Press(const std::string& button, int times = 1) {
        while (times-- > 0) Do("tap " + button + "\nwait 0.15");
    }
    /// Types a number on the open keypad, and confirms it.
    void Enter(const std::string& number) { Do("wait 0.6\ntype " + number + "\ntap OK\nwait 0.1"); }
    static bool Offers(std::string_view button) { return ReachControl(button).has_value(); }
    static std::string Toast() { return Refs().uiManager->notification->Message(); }
    static int UnitsOnDisplay() { return int(Refs().storeProperties->GetDisplayedItems().size()); }

private:
    void Begin() {
        Do("bot start");
        Refs().player->transform->SetPosition({0, 0, 7});
        Frames(2);
    }
};

}  // namespace sl
