#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace sl {

class CanvasGroup;
class Image;
class RateBox;
class Rect;
class Text;

/// The rating prompt's row of stars.
class StarBox final : public Component {
public:
    Ref<RateBox> rateBox;
    /// From left to right.
    std::vector<Ref<Image>> stars;
    Color on, off;

    /// From 1 to 5.
    void SetStar(int star);

private:
    void OnEnable() override;
    Routine IE_ColorStars(int star);

    RoutineHandle coloring;
};

/// Asks for one to five stars. Five lead to the store's review, and the prompt is never offered again.
class RateBox final : public Component {
public:
    Ref<CanvasGroup> starRow;
    Ref<Text> title, des;
    Ref<GameObject> submitbtn;
    /// Opens up to `submitHeight` to make room for the button.
    Ref<Rect> submitSlot;
    float submitHeight = 0;
    /// Kept in the world record.
    bool rated = false;

    /// Does nothing once rated, while open, or while the game is paused.
    void OpenRateBox();
    void SetStar(int star);
    void Submit();
    void RateAndReview();

private:
    void SetSubmitRoom(float height);

    int lastStar = 0;
};

}  // namespace sl
