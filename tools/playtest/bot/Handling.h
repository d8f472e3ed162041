#pragma once

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Pickable.h"
#include "playtest/Playtest.h"

// The bot reads the game's state to decide, but acts through touches alone. A skill fails the command when the game
// gets in its way, as a level-up or an ad may at any moment: whoever calls it frees the player and tries again.

namespace sl::bot {

/// Gets past whatever holds the screen. The player may still be carrying something afterwards.
void GetFree(Playtest& test);
/// Walks to where `point` on the object is within reach, unless it is already, and puts the pointer on it.
void Approach(Playtest& test, const GameObject& object, Vec3 point);
/// Approaches something and presses the interact button for so long, or until `done`.
void Use(
    Playtest& test, Ref<Interactable> thing, float seconds = 0,
    const std::function<bool()>& done = [] { return false; });
void Lift(Playtest& test, Ref<Pickable> thing);
/// Taps a context button, by its label's key, as soon as it appears.
void Press(Playtest& test, std::string_view button);
/// Keeps a finger on a context button until `done`, or for `seconds`.
void HoldDown(Playtest& test, std::string_view button, const std::function<bool()>& done, float seconds);
/// Types on the keypad that is open, and confirms.
void EnterNumber(Playtest& test, const std::string& number);
/// Throws what is carried into the bin.
void Bin(Playtest& test);
/// Throws what is carried onto the pavement, out of everyone's way.
void SetAside(Playtest& test);
void SetStoreOpen(Playtest& test, bool open);

/// The loose objects of a kind that pass a test, in the order they came.
template <class T, class Test>
std::vector<Ref<T>> Loose(Test passes) {
    std::vector<Ref<T>> found;
    for (Ref<Pickable> pickable : Refs().storeDatabase->spawnedPickables) {
        if (const Ref<T> thing = pickable.template As<T>(); thing && passes(*thing)) found.push_back(thing);
    }
    return found;
}

template <class T>
std::vector<Ref<T>> Loose() {
    return Loose<T>([](const T&) { return true; });
}

}  // namespace sl::bot
