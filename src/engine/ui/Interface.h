#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"

namespace sl {

class PointerArea;

/// The scene's canvases taken together: how they fit the screen, what they show, and which of them gets a touch.
class Interface final : public System {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    /// The whole screen, in canvas units.
    Vec2 Size() const;
    float PixelsPerUnit() const;
    Area SafeArea() const;
    /// Keeps the screen canvases off the bottom of the safe area, for a banner.
    void ReserveBottom(float units) { reservedBottom = units; }

    /// The widgets on the screen, from back to front. Good until something changes.
    const std::vector<ShownWidget>& Shown();
    const QuadList& Quads();
    /// Draws the screen without the widgets at these places in Shown(), until something changes or this is called
    /// with none: for comparing what is on the screen with and without them.
    void LeaveOut(std::span<const size_t> places);
    /// The widgets that hide what is behind them or hold it back from touches, as a panel, a loading screen or a
    /// dialog's backdrop does: their places in Shown(), and the part of the screen they take.
    std::vector<std::pair<size_t, Area>> Layers();
    /// Something opaque fills the screen, so there is no need to draw the world.
    bool HidesWorld();
    /// Draws every widget on the screen into Covered(), as Quads() does for those that a screen-filling panel covers:
    /// for a picture that is covered as a whole.
    void Prepare();
    /// What the widgets behind a cover would draw. Nothing shows it, but drawing it rasterises their glyphs, and it
    /// tells the renderer which pictures to have ready for the moment they are uncovered.
    const QuadList& Covered() const { return covered; }
    const std::vector<Canvas*>& WorldCanvases() const { return worldCanvases; }

    /// The widget that a touch at a point of the canvas meets first, or null.
    Ref<Widget> TopAt(Vec2 point);
    /// What would hide a pointer drawn behind a point of the canvas: a control, or a box of paint at least `atLeast`
    /// large, such as a card or a bar, that does not fill the screen and is not under `apart`. Null if there is none.
    Ref<Widget> CoverAt(Vec2 point, Vec2 atLeast, const GameObject* apart = nullptr);
    /// The control that answers such a touch: null if there is none, or if it cannot be used now.
    Ref<PointerArea> ReceiverAt(Vec2 point);
    /// A touch at this point now would be the echo of the last click, and is ignored: it lands where that click did,
    /// too soon after it, on something else, such as what the panel that the click closed was covering; or it lands,
    /// as soon, on what a panel that has just gone was covering.
    bool EchoesClick(Vec2 point);
    /// A panel that took this part of the screen has gone, perhaps by itself while a finger was on its way to it.
    void Uncover(const Area& area);

private:
    friend class Canvas;

    struct Finger {
        int id;
        Vec2 start;
        Ref<PointerArea> receiver;
        /// What it first met, from which a drag looks upward for a taker.
        Ref<Widget> met;
        bool overUi = false;
        bool dragging = false;
        /// It pressed a control that acts on its press, and may have gone with it.
        bool pressed = false;
    };

    /// When something happened, by the clock and by the frame.
    struct Moment {
        double time = -INFINITY;
        int64_t frame = std::numeric_limits<int64_t>::min() / 2;

        static Moment Now();
        /// Recent enough that a touch now may be the second click of the same double click.
        bool EchoesNow() const;
    };

    struct Click {
        Vec2 point;
        Ref<PointerArea> area;
        Moment when;
        /// The control went with its press, so whatever is at the point now was under it.
        bool gone = false;
    };

    void Step(Phase phase) override;
    void FollowScreen();
    bool FillsScreen(const ShownWidget& widget) const;
    void PrepareCovered(std::span<const ShownWidget> widgets);
    void Press(const Touch& touch);
    void Move(Finger& finger, const Touch& touch);
    void Lift(Finger finger, const Touch& touch);
    void Scroll(const Input& input);
    bool Usable(const PointerArea& area);

    std::vector<Canvas*> screenCanvases, worldCanvases;
    std::vector<ShownWidget> shown;
    QuadList quads, covered;
    bool shownStale = true, quadsStale = true;
    float reservedBottom = 0;
    Vec2 laidOutSize;
    Area laidOutSafeArea;
    std::vector<Finger> fingers;
    Click lastClick;
    Area uncovered;
    Moment uncoveredAt;
};

}  // namespace sl
