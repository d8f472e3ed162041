/*
 * Moves the content under a window by a single offset, which dragging, the wheel, flings and
 * ScrollTo all change through Move. Drag events add up between frames. LateUpdate turns their sum
 * into a speed while the view is held; after that it springs back from past an end, or coasts
 * until the speed dies down.
 */
#include "engine/ui/ScrollView.h"

namespace sl {

namespace {

/// How fast a fling dies down, and how fast a view pulled past its end comes back, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 8;
constexpr float kPullResistance = 0.35f;
constexpr float kUnitsPerNotch = 160;
constexpr float kShortestThumb = 0.12f;

}  // namespace

float ScrollView::MaxOffset() {
    return std::max(content->Size()[Axis()] - GetRect().Size()[Axis()], 0.f);
}

void ScrollView::ScrollTo(float units) {
    velocity = 0;
    Move(units > 0 ? std::min(units, MaxOffset()) : 0);
}

void ScrollView::Reveal(Rect& item) {
    const Area shown = item.CanvasArea();
    const int axis = Axis();
    // An item inside the window gives 0 for both. Canvas y points up while a vertical offset grows
    // downward, hence the -1 below: an item 30 under the lower edge gives -30, and the offset
    // grows by 30.
    const float below = std::min(GetRect().ToLocal(shown.min)[axis], 0.f);
    const float beyond = std::max(GetRect().ToLocal(shown.max)[axis] - GetRect().Size()[axis], 0.f);
    ScrollTo(offset + (below + beyond) * (horizontal ? 1 : -1));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta(), maxOffset = MaxOffset();
    const float dragged = std::exchange(draggedThisFrame, 0);
    const float inRange = std::clamp(offset, 0.f, maxOffset);
    if (Held()) {
        if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, 0.5f);
    } else if (offset != inRange) {
        velocity = 0;
        // The decay follows elapsed time, so it looks alike at any frame rate. It would never
        // quite arrive, so the last unit is a jump.
        Move(std::abs(offset - inRange) < 1 ? inRange : Lerp(inRange, offset, std::exp(-kSpring * seconds)));
    } else if (std::abs(velocity) > kRestingSpeed) {
        // A fling may overshoot an end by 160 / 4 = 40 units; the branch above then pulls it back.
        Move(std::clamp(offset + velocity * seconds, -kUnitsPerNotch / 4, maxOffset + kUnitsPerNotch / 4));
        velocity *= std::exp(-kFriction * seconds);
    }
    if (thumb) ShowThumb(maxOffset);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float along = horizontal ? -event.delta.x : event.delta.y;
    const bool pastEnd = offset < 0 || offset > MaxOffset();
    draggedThisFrame += along;
    Move(offset + along * (pastEnd ? kPullResistance : 1));
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(offset - notches * kUnitsPerNotch);
    return true;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return Held() || std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::Move(float to) {
    offset = to;
    content->SetPosition(horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

void ScrollView::ShowThumb(float maxOffset) {
    const GameObject& bar = *thumb->gameObject->Parent();
    if (bar.ActiveSelf() != (maxOffset > 0)) thumb->gameObject->Parent()->SetActive(maxOffset > 0);
    if (maxOffset <= 0) return;
    const int axis = Axis();
    const float share = std::max(1 - maxOffset / content->Size()[axis], kShortestThumb);
    Vec2 from(0), to(1), slide;
    (horizontal ? to.x : from.y) = horizontal ? share : 1 - share;
    thumb->SetPlace(thumb->Place().Between(from, to));
    // The room the thumb can slide in: at a share of 0.25, a thumb of 50 in a track of 200 has 50
    // * (4 - 1) = 150.
    slide[axis] = thumb->Size()[axis] * (1 / share - 1) * Clamp01(offset / maxOffset);
    thumb->SetPosition(horizontal ? slide : -slide);
}

}  // namespace sl
