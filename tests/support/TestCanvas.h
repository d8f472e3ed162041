#pragma once

#include "engine/ui/Interface.h"
#include "support/TestScene.h"

namespace sl {

/// A scene with one screen canvas, on which a pixel is a canvas unit.
class TestCanvas : public TestScene {
public:
    TestCanvas() {
        input.screen.size = Interface::kReferenceSize;
        root.Add<Canvas>();
    }

    /// A box whose bottom left corner is at `corner` of its parent.
    static GameObject& Box(GameObject& parent, Vec2 corner, Vec2 size) {
        return Child(parent, RectPlace().At(Anchor::BottomLeft, corner).Size(size.x, size.y));
    }
    static GameObject& Child(GameObject& parent, const RectPlace& place = {}) {
        return *parent.AddChild("Box").Add<Rect>(place).gameObject;
    }

    void Finger(TouchPhase phase, Vec2 point, int id = 0) {
        input.FeedTouch(id, phase, point);
        Frames();
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    /// Over ten frames.
    void Swipe(Vec2 from, Vec2 to) {
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= 10; ++i) Finger(TouchPhase::Moved, Lerp(from, to, i / 10.f));
        Finger(TouchPhase::Ended, to);
    }

    Input& input = Get<Input>();
    GameObject& root = Root().AddChild("Canvas");
};

}  // namespace sl
