#include "engine/ui/Inspection.h"

#include <optional>

#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace sl {

namespace {

Area InViewOf(const ShownWidget& shown) {
    return shown.area.Within(shown.state.clip).Within({{}, Scene::Get<Interface>().Size()});
}

bool InView(const ShownWidget& shown) {
    return shown.state.alpha > 0 && !InViewOf(shown).Empty();
}

/// How far an accent rises above the baseline, and a descender drops below it, in ems.
constexpr float kInkTop = 0.93f, kInkBottom = 0.24f;

Area InkedArea(const ShownWidget& shown, const TextLayout& layout) {
    Area inked{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        if (layout.Lines()[line].width <= 0) continue;
        const Vec2 pen = layout.Origin(line);
        inked = inked.Joined({pen - Vec2(0, kInkBottom * layout.Size()),
                              pen + Vec2(layout.Lines()[line].width, kInkTop) * layout.Size()});
    }
    return inked.Empty() ? Area{} : shown.toCanvas(inked);
}

/// Whether a list that holds the object has further to scroll than its window shows, across and up.
std::array<bool, 2> ScrollingLists(const GameObject& object) {
    std::array<bool, 2> scrolls{};
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        if (const Ref<ScrollView> list = above->Get<ScrollView>(); list && list->MaxOffset() > 0) {
            scrolls.at(list->horizontal ? 0 : 1) = true;
        }
    }
    return scrolls;
}

/// Finer than any control, and coarse enough to sound out a screen of them quickly.
constexpr float kReachStep = 2;

/// The longest run of points from `from` to `to` where a touch reaches `control`, as [start, end] along the line.
std::pair<float, float> LongestReach(const PointerArea& control, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    const Vec2 step = length > 0 ? (to - from) / length : Vec2();
    std::pair<float, float> best{0, 0};
    std::optional<float> start;
    const auto end = [&](float at) {
        if (start && at - *start > best.second - best.first) best = {*start, at};
        start.reset();
    };
    for (float at = kReachStep / 2; at < length; at += kReachStep) {
        const bool reached = Reaches(control, from + step * at);
        if (reached && !start) start = std::max(at - kReachStep / 2, 0.f);
        if (!reached) end(at - kReachStep / 2);
    }
    end(length);
    return best;
}

}  // namespace

Area ReachOf(const VisibleControl& visible) {
    const Area onScreen = visible.area.Within({{}, Scene::Get<Interface>().Size()});
    if (onScreen.Empty()) return {};
    const PointerArea& control = *visible.control;
    const Vec2 middle = visible.middle;
    const auto [left, right] = LongestReach(control, {onScreen.min.x, middle.y}, {onScreen.max.x, middle.y});
    const auto [bottom, top] = LongestReach(control, {middle.x, onScreen.min.y}, {middle.x, onScreen.max.y});
    if (right <= left || top <= bottom) return {};
    return {onScreen.min + Vec2(left, bottom), onScreen.min + Vec2(right, top)};
}

bool Reaches(const PointerArea& control, Vec2 point) {
    const Ref<PointerArea> receiver = Scene::Get<Interface>().ReceiverAt(point);
    // A list is reached through its cells too.
    return receiver && (receiver == &control || receiver->gameObject->IsUnder(*control.gameObject));
}

using Layers = std::vector<std::pair<size_t, Area>>;

/// A panel drawn after the widget at `place` covers all of `area`. One that is not much larger is a neighbour that is
/// in the way, not a panel.
bool BehindLayer(const Layers& layers, size_t place, const Area& area) {
    constexpr float kPanelShare = 2;
    const auto surface = [](const Area& of) { return of.Size().x * of.Size().y; };
    return std::ranges::any_of(layers, [&](const auto& layer) {
        return layer.first > place && area.Within(layer.second) == area &&
               surface(layer.second) >= kPanelShare * surface(area);
    });
}

std::vector<VisibleControl> VisibleControls() {
    Interface& interface = Scene::Get<Interface>();
    const Layers layers = interface.Layers();
    const std::vector<ShownWidget>& widgets = interface.Shown();
    std::vector<VisibleControl> controls;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const ShownWidget& shown = widgets[i];
        auto* control = dynamic_cast<PointerArea*>(shown.widget);
        if (!control || !InView(shown)) continue;
        const Vec2 middle = InViewOf(shown).Center();
        const bool reachable = interface.ReceiverAt(middle) == control;
        controls.push_back({*control, control->TouchArea(shown.area), middle, reachable, shown.state.interactable,
                            BehindLayer(layers, i, InViewOf(shown))});
    }
    return controls;
}

std::vector<VisibleText> VisibleTexts() {
    Interface& interface = Scene::Get<Interface>();
    const Layers layers = interface.Layers();
    const std::vector<ShownWidget>& widgets = interface.Shown();
    std::vector<VisibleText> texts;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const ShownWidget& shown = widgets[i];
        auto* text = dynamic_cast<Text*>(shown.widget);
        if (!text || text->GetText().empty() || text->GetColor().a <= 0 || !InView(shown)) continue;
        const Area inView = InViewOf(shown);
        const bool behind = BehindLayer(layers, i, inView);
        const TextLayout& layout = text->Layout();
        texts.push_back({text->gameObject, text->Style().rich ? WithoutTags(text->GetText()) : text->GetText(),
                         shown.area, InkedArea(shown, layout), shown.state.clip.Within({{}, interface.Size()}),
                         ScrollingLists(*text->gameObject), i, layout.Size(), layout.Clipped(), behind,
                         shown.state.greyed, inView != shown.area});
    }
    return texts;
}

}  // namespace sl
