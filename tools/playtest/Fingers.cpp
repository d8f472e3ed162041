#include "playtest/Fingers.h"

#include <fmt/core.h>

#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerArea.h"

namespace sl {
namespace {

/// Not one that a script is likely to be holding down.
constexpr int kTappingFinger = 99;

std::vector<VisibleControl> ControlsNamed(std::string_view name) {
    std::vector<VisibleControl> controls = VisibleControls();
    std::erase_if(controls, [ending = fmt::format("/{}", name)](const VisibleControl& visible) {
        return !("/" + visible.control->gameObject->Path()).ends_with(ending);
    });
    return controls;
}

}  // namespace

void FeedFinger(int id, TouchPhase phase, Vec2 point) {
    Scene::Get<Input>().FeedTouch(id, phase, point * Scene::Get<Interface>().PixelsPerUnit());
}

void TapAt(Playtest& test, Vec2 point) {
    // As a player's next tap would, it waits for the last to have done its work.
    test.WaitUntil([&] { return !Scene::Get<Interface>().EchoesClick(point); }, 1);
    // Down and up for the same short time at any pace, though for a frame at least.
    constexpr float kTapSeconds = 2.f / Playtest::kFrameRate;
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        FeedFinger(kTappingFinger, phase, point);
        test.Frames(std::max(1, int(std::lround(kTapSeconds / test.FrameSeconds()))));
    }
}

std::optional<Vec2> ReachControl(std::string_view name) {
    for (const VisibleControl& visible : ControlsNamed(name)) {
        if (visible.reachable) return visible.middle;
    }
    return {};
}

bool TryTap(Playtest& test, std::string_view name) {
    const auto point = ReachControl(name);
    if (point) TapAt(test, *point);
    return point.has_value();
}

void Tap(Playtest& test, std::string_view name) {
    if (TryTap(test, name)) return;
    const auto controls = ControlsNamed(name);
    if (controls.empty()) FailCommand(fmt::format("no control named '{}' is visible", name));
    const Ref<Widget> top = Scene::Get<Interface>().TopAt(controls.front().middle);
    if (!top || top->gameObject->IsUnder(*controls.front().control->gameObject)) {
        FailCommand(fmt::format("'{}' cannot be used now", name));
    }
    FailCommand(fmt::format("'{}' is covered by {}", name, top->gameObject->Path()));
}

}  // namespace sl
