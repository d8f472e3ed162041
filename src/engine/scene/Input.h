#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace sl {

// clang-format off
enum class Key {
    W, A, S, D, C, F, H, Q, T,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, F7, F8, F9, F10,
    Up, Down, Left, Right, Space, LeftControl, Enter, Escape, Backspace, Delete, Home, End,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its button is down. In pixels, with y upward.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// It began on a control or a panel, and is not the world's to use. Set by the interface.
    bool overUi = false;
};

/// The surface that is drawn on, in pixels.
struct Screen {
    Vec2 size{1280, 720};
    /// How far notches and rounded corners reach in: left, bottom, right, top.
    Vec4 safeInsets;

    float Aspect() const { return size.x / size.y; }
};

/// This frame's fingers and keys. The platform feeds them in between frames; a press and a release that arrive
/// together are spread over two frames, so that every touch is seen to begin.
class Input final : public System {
public:
    Screen screen;
    /// Set while a text field has the focus: the keys are then its alone.
    bool typing = false;

    std::vector<Touch>& Touches() { return touches; }
    bool Held(Key key) const { return !typing && held[size_t(key)]; }
    /// Held now, and not on the frame before.
    bool WentDown(Key key) const { return Held(key) && !heldBefore[size_t(key)]; }
    /// The keys that went down or repeated this frame, whoever has the focus.
    const std::vector<Key>& Pressed() const { return pressed; }
    const std::string& Typed() const { return typed; }
    /// Notches turned this frame (positive is up), and where the mouse was.
    float Wheel() const { return wheel; }
    Vec2 WheelPosition() const { return wheelPosition; }

    /// `phase` is Began, Moved or Ended.
    void FeedTouch(int id, TouchPhase phase, Vec2 position);
    void FeedKey(Key key, bool down);
    void FeedText(const std::string& text);
    void FeedWheel(float notches, Vec2 position);
    /// Lifts every finger and key, as when the window loses the focus.
    void ReleaseAll();

private:
    struct KeyChange {
        Key key;
        bool down;
    };

    void Step(Phase phase) override;
    /// False when the change has to wait for the next frame.
    bool Apply(const Touch& change);

    std::vector<Touch> touches, fedTouches;
    std::vector<KeyChange> fedKeys;
    std::vector<Key> pressed;
    std::bitset<size_t(Key::Count)> held, heldBefore, down;
    std::string typed, fedText;
    float wheel = 0, fedWheel = 0;
    Vec2 wheelPosition;
};

}  // namespace sl
