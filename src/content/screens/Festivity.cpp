/*
 * Adds two decorations for festive screens: a slowly turning sunburst and falling confetti. Each
 * builder creates its pictures and attaches a small component that moves them from then on. Both
 * use unscaled time, so they keep moving while the game is paused.
 */
#include "content/screens/Festivity.h"

#include "engine/core/Rng.h"
#include "engine/render/Painter.h"

namespace sl {

using namespace ui;

namespace {

// A full turn takes 45 seconds.
constexpr float kSunburstDegreesPerSecond = -8;
constexpr int kScraps = 80;
/// From above the tallest screen to below it.
constexpr float kFallHeight = 1500;
constexpr float kSway = 24;

class Sunburst final : public Component {
    void Update() override {
        transform->SetLocalRotation(transform->LocalRotation() *
                                    Euler(0, 0, kSunburstDegreesPerSecond * Time::UnscaledDelta()));
    }
};

class Scrap final : public Component {
public:
    float fallen = 0, speed = 0;
    /// Turns for each unit fallen.
    float spin = 0;

private:
    void Update() override {
        // Wraps a scrap back to the top: 1490 plus a step of 20 becomes 10.
        fallen = std::fmod(fallen + speed * Time::UnscaledDelta(), kFallHeight);
        // Sway, turn and squash all derive from the distance fallen, so they stay in step. At a
        // spin of 0.004 one turn takes 250 units.
        const float turns = fallen * spin, flutter = std::sin(turns * 2 * kPi);
        transform->SetLocalPosition({kSway * flutter, -fallen, 0});
        transform->SetLocalRotation(Euler(0, 0, turns * 360));
        // Flutter runs from -1 to 1, so the height goes from 0.3 to 1 and the scrap seems to
        // tumble without vanishing.
        transform->SetLocalScale({1, 0.65f + 0.35f * flutter, 1});
    }
};

}  // namespace

void AddSunburst(Node parent, float diameter) {
    const auto rays = PaintedTexture(768, 768, [](Painter& p) {
        const Vec2 center(384);
        // Fifteen rays of 12 degrees, with gaps as wide between them.
        for (float angle = 0; angle < 360; angle += 24) p.MoveTo(center).Arc(center, 384, angle, angle + 12).Close();
        const Color light = Color::Hex(0x35E0C0);
        p.Fill(Ink::Radial(center, 384, {light.WithAlpha(0.55f), light.WithAlpha(0.16f), light.WithAlpha(0)}));
    });
    Picture(parent, "Sunburst", {rays}, At(Anchor::Center).Size(diameter))->gameObject->Add<Sunburst>();
}

void AddConfetti(Node screen) {
    const std::array colors{theme::kGold, theme::kCyan, theme::kGreen, theme::kRed, kWhite};
    const auto confetti = Group(screen, "Confetti", Fill());
    // The fixed seed gives the same confetti each time.
    Rng rng(7);
    for (int i = 0; i < kScraps; ++i) {
        // Clear of the middle, where the words are.
        const Vec2 top{0.5f + (i % 2 ? 1 : -1) * rng.Range(0.22f, 0.5f), 1.02f};
        // Equal corners reduce the anchor to a point just above the top edge. Odd scraps fall on
        // the right, from 0.72 to 1 of the width, and even ones on the left, from 0 to 0.28.
        const RectPlace place = At(Anchor::Center).Between(top, top).Size(26, 14);
        auto& scrap = Patch(confetti, "Scrap", rng.Pick(colors), place, 3)->gameObject->Add<Scrap>();
        // Starts scraps at random depths, so the screen is filled from the first frame.
        scrap.fallen = rng.Range(0.f, kFallHeight);
        scrap.speed = rng.Range(130.f, 260.f);
        scrap.spin = rng.Range(-0.004f, 0.004f);
    }
}

}  // namespace sl
