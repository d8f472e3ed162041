#include "engine/ui/Interface.h"

#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"

namespace sl {

namespace {

/// How far a finger may wander and still be tapping, in canvas units.
constexpr float kDragThreshold = 16;
/// Longer than the second click of a quick double click takes, in seconds of real time; or in frames, for a slow
/// machine takes a double click that came between two frames a press or a release a frame.
constexpr float kEchoSeconds = 0.4f;
constexpr int64_t kEchoFrames = 2;
constexpr float kEchoReach = 3 * kDragThreshold;

/// The nearest live pointer area at or above a widget that passes `test`.
template <class Test>
Ref<PointerArea> FindAbove(Ref<Widget> widget, Test test) {
    for (Ref<GameObject> object = widget ? widget->gameObject : nullptr; object; object = object->Parent()) {
        if (const auto area = object->Get<PointerArea>(); area && area->Live() && test(*area)) return area;
    }
    return nullptr;
}

Ref<PointerArea> AreaAbove(Ref<Widget> widget) {
    return FindAbove(widget, [](PointerArea&) { return true; });
}

PointerEvent EventOf(const Touch& touch, float pixelsPerUnit) {
    return {touch.id, touch.position / pixelsPerUnit, touch.delta / pixelsPerUnit};
}

}  // namespace

Vec2 Interface::Size() const {
    return Scene::Get<Input>().screen.size / PixelsPerUnit();
}

float Interface::PixelsPerUnit() const {
    const Vec2 scales = Scene::Get<Input>().screen.size / kReferenceSize;
    return std::max(std::min(scales.x, scales.y), 1e-3f);
}

Area Interface::SafeArea() const {
    const Vec4 insets = Scene::Get<Input>().screen.safeInsets / PixelsPerUnit();
    return Area{{}, Size()}.Inset({insets.x, insets.y + reservedBottom, insets.z, insets.w});
}

void Interface::FollowScreen() {
    if (laidOutSize == Size() && laidOutSafeArea == SafeArea()) return;
    laidOutSize = Size();
    laidOutSafeArea = SafeArea();
    for (Canvas* canvas : screenCanvases) canvas->Invalidate(true);
}

const std::vector<ShownWidget>& Interface::Shown() {
    FollowScreen();
    if (!std::exchange(shownStale, false)) return shown;
    shown.clear();
    // One sweep for each order in use: there are few, and a stable sort would allocate.
    constexpr int kNone = std::numeric_limits<int>::max();
    for (int order = std::numeric_limits<int>::min(), next; order != kNone; order = next) {
        next = kNone;
        for (Canvas* canvas : screenCanvases) {
            for (const ShownWidget& widget : canvas->Shown()) {
                if (widget.state.order == order) shown.push_back(widget);
                if (widget.state.order > order) next = std::min(next, widget.state.order);
            }
        }
    }
    return shown;
}

const QuadList& Interface::Quads() {
    Shown();
    if (!std::exchange(quadsStale, false)) return quads;
    size_t first = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (FillsScreen(shown[i])) first = i;
    }
    PrepareCovered(std::span(shown).first(first));
    Canvas::Draw(std::span(shown).subspan(first), quads);
    return quads;
}

void Interface::PrepareCovered(std::span<const ShownWidget> widgets) {
    covered.Clear();
    Canvas::Draw(widgets, covered);
    for (const ShownWidget& widget : widgets) widget.widget->Prepare();
}

void Interface::LeaveOut(std::span<const size_t> places) {
    shownStale = quadsStale = true;
    Shown();
    for (const size_t place : places) shown.at(place).state.alpha = 0;
}

void Interface::Prepare() {
    PrepareCovered(Shown());
}

bool Interface::HidesWorld() {
    return std::ranges::any_of(Shown(), [this](const ShownWidget& widget) { return FillsScreen(widget); });
}

std::vector<std::pair<size_t, Area>> Interface::Layers() {
    // Lays the screen out first, should its size have changed.
    const std::vector<ShownWidget>& widgets = Shown();
    const Area screen{{}, laidOutSize};
    std::vector<std::pair<size_t, Area>> layers;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const ShownWidget& shown = widgets[i];
        const Area taken = shown.area.Within(shown.state.clip).Within(screen);
        const bool holdsBack = shown.widget->Opaque() || (shown.state.blocksTouches && shown.widget->StopsTouches());
        if (!taken.Empty() && shown.state.alpha > 0 && holdsBack) layers.emplace_back(i, taken);
    }
    return layers;
}

bool Interface::FillsScreen(const ShownWidget& widget) const {
    const Area screen = Area{{}, laidOutSize}.Inset(0.01f);
    const bool upright = widget.toCanvas.x.y == 0;
    return widget.area.Within(widget.state.clip).Within(screen) == screen && upright && widget.state.alpha >= 1 &&
           widget.widget->Opaque();
}

Ref<Widget> Interface::TopAt(Vec2 point) {
    // A control that the point only comes near gives way to one that it is really on, but not to a panel.
    Widget* near = nullptr;
    for (auto it = Shown().rbegin(); it != shown.rend(); ++it) {
        if (!it->state.blocksTouches || !it->widget->StopsTouches() || !it->state.clip.Contains(point)) continue;
        const auto* area = dynamic_cast<PointerArea*>(it->widget);
        if (it->area.Contains(point)) {
            const bool rival = area && area->minTouchSize > 0 && near && !near->gameObject->IsUnder(*area->gameObject);
            return near && !rival ? near : it->widget;
        }
        if (!near && area && !it->area.Empty() && area->TouchArea(it->area).Contains(point)) near = it->widget;
    }
    return near;
}

Ref<Widget> Interface::CoverAt(Vec2 point, Vec2 atLeast, const GameObject* apart) {
    if (const Ref<Widget> control = TopAt(point)) return control;
    const Area screen = Area{{}, Size()}.Inset(0.01f);
    for (auto it = Shown().rbegin(); it != shown.rend(); ++it) {
        const auto* box = dynamic_cast<const Image*>(it->widget);
        const Area area = it->area.Within(it->state.clip);
        if (!box || !area.Contains(point) || area.Within(screen) == screen) continue;
        if (apart && box->gameObject->IsUnder(*apart)) continue;
        const bool large = glm::all(glm::greaterThanEqual(area.Size(), atLeast));
        if (large && it->state.alpha * box->GetColor().a > 0.5f) return it->widget;
    }
    return nullptr;
}

Ref<PointerArea> Interface::ReceiverAt(Vec2 point) {
    const Ref<PointerArea> area = AreaAbove(TopAt(point));
    return area && Usable(*area) ? area : nullptr;
}

Interface::Moment Interface::Moment::Now() {
    return {Time::RealNow(), int64_t(Time::Frame())};
}

bool Interface::Moment::EchoesNow() const {
    return Time::RealNow() - time < kEchoSeconds || int64_t(Time::Frame()) - frame <= kEchoFrames;
}

bool Interface::EchoesClick(Vec2 point) {
    if (uncoveredAt.EchoesNow() && uncovered.Contains(point)) return true;
    const bool recent = lastClick.when.EchoesNow();
    // A control that its click destroyed has gone as surely as one that went with its press.
    const bool gone = lastClick.gone || !lastClick.area;
    return recent && glm::distance(point, lastClick.point) < kEchoReach &&
           (gone || ReceiverAt(point) != lastClick.area);
}

void Interface::Uncover(const Area& area) {
    uncovered = area;
    uncoveredAt = Moment::Now();
}

bool Interface::Usable(const PointerArea& area) {
    const auto found = std::ranges::find(Shown(), &area, &ShownWidget::widget);
    return found != shown.end() && found->state.interactable;
}

void Interface::Step(Phase phase) {
    if (phase != Phase::Interface) return;
    Input& input = Scene::Get<Input>();
    for (Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) Press(touch);
        const auto finger = std::ranges::find(fingers, touch.id, &Finger::id);
        if (finger == fingers.end()) continue;
        touch.overUi = finger->overUi;
        if (touch.phase != TouchPhase::Began && touch.delta != Vec2()) Move(*finger, touch);
        if (touch.phase == TouchPhase::Ended) {
            Lift(*finger, touch);
            fingers.erase(finger);
        }
    }
    if (input.Wheel() != 0) Scroll(input);
}

void Interface::Press(const Touch& touch) {
    const PointerEvent event = EventOf(touch, PixelsPerUnit());
    Finger finger{touch.id, event.position, ReceiverAt(event.position), TopAt(event.position)};
    finger.overUi = finger.met && !(finger.receiver && finger.receiver->passesThrough);
    // Neither a control nor the world hears it.
    if (EchoesClick(event.position)) finger = {.id = touch.id, .start = event.position, .overUi = true};
    if (finger.receiver && finger.receiver->held) finger.receiver = nullptr;
    finger.pressed = finger.receiver && finger.receiver->actsOnPress;
    // An area that let go of an earlier finger when it was hidden is this one's now.
    for (Finger& other : fingers) {
        if (finger.receiver && other.receiver == finger.receiver) {
            other.receiver = nullptr;
            other.pressed = false;
        }
    }
    fingers.push_back(finger);
    if (finger.receiver) finger.receiver->Press(event);
}

void Interface::Move(Finger& finger, const Touch& touch) {
    const PointerEvent event = EventOf(touch, PixelsPerUnit());
    const Vec2 travel = event.position - finger.start;
    if (!finger.dragging && glm::length(travel) > kDragThreshold) {
        const auto taker = FindAbove(finger.met, [&](PointerArea& area) { return area.TakesDrag(travel); });
        if (taker && taker != finger.receiver && !taker->held && Usable(*taker)) {
            if (finger.receiver) finger.receiver->Release();
            finger.receiver = taker;
            taker->Press(event);
        }
        finger.dragging = taker && taker == finger.receiver;
    }
    const Ref<PointerArea> held = finger.receiver;
    const bool away = glm::length(travel) > kDragThreshold && !finger.dragging;
    if (held && away && !held->TakesDrag(travel) &&
        !held->TouchArea(held->GetRect().CanvasArea()).Contains(event.position)) {
        // It has slid off a control that takes no drags: the control lets go, and from here on the finger is the
        // world's, as though it had landed there.
        held->Release();
        finger.receiver = nullptr;
        finger.overUi = false;
        return;
    }
    if (finger.receiver && finger.receiver->TakesDrag(travel)) finger.receiver->Drag(event);
}

void Interface::Lift(Finger finger, const Touch& touch) {
    const Ref<PointerArea> area = finger.receiver;
    const Vec2 point = touch.position / PixelsPerUnit();
    if (!area || !area->held) {
        // A control that acted on its press, such as Throw, can have hidden itself with it: the next tap there is as
        // much an echo as after a click.
        if (finger.pressed && !finger.dragging) lastClick = {point, nullptr, Moment::Now(), true};
        return;
    }
    // A control shrinks under the finger, so one that has not moved is still on it if nothing has covered it since.
    const bool stayed = glm::distance(point, finger.start) <= kDragThreshold;
    const bool onIt =
        ReceiverAt(point) == area || (stayed && ReceiverAt(area->GetRect().CanvasArea().Center()) == area);
    area->Release();
    if (!onIt || finger.dragging) return;
    lastClick = {point, area, Moment::Now()};
    area->Click();
}

void Interface::Scroll(const Input& input) {
    FindAbove(TopAt(input.WheelPosition() / PixelsPerUnit()),
              [&](PointerArea& area) { return Usable(area) && area.OnWheel(input.Wheel()); });
}

}  // namespace sl
