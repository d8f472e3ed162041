#include "content/screens/hud/HudParts.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/hud/UIManager.h"

namespace sl {

using namespace ui;

namespace {

/// Large enough to cover any window at any angle.
constexpr Vec2 kHalfSize{6000, 2400};
constexpr Color kShutterBlack = Color::Hex(0x05090D);
/// The halves overlap by this much, so that no seam shows between them.
constexpr float kOverlap = 2;

Ref<Transform> Half(Node shutter, std::string name, Anchor edge, float shift) {
    auto half = Patch(shutter, std::move(name), kShutterBlack,
                      At(Anchor::Center, {0, shift}).Pivot(edge).Size(kHalfSize.x, kHalfSize.y), 0);
    return half->transform;
}

}  // namespace

void BuildShutter(GameObject& root, UIManager& ui) {
    auto box = Group(ScreenCanvas(root, "ShutterCanvas", order::kShutter), "Shutter", FullScreen());
    Scrim(box, kClear);
    auto& screen = box->Add<BlackTransitionScreen>();
    auto halves = Group(box, "Halves", Fill());
    screen.shutter = halves->transform;
    screen.blackPanel1 = Half(halves, "Upper", Anchor::Bottom, -kOverlap);
    screen.blackPanel2 = Half(halves, "Lower", Anchor::Top, kOverlap);
    box->SetActive(false);
    ui.blackTransitionScreen = screen;
}

}  // namespace sl
