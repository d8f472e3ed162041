#include "playtest/Legibility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace sl {
namespace {

/// A text changes a pixel by more than this, in any channel, where its letters or their shadow are.
constexpr int kChanged = 24;
constexpr float kOpaqueOutline = 0.9f;
/// The letters' cores, rather than their smoothed edges, set the contrast.
constexpr float kCoreShare = 0.1f;

float Linear(uint8_t channel) {
    const float value = channel / 255.f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color32 pixel) {
    return 0.2126f * Linear(pixel.r) + 0.7152f * Linear(pixel.g) + 0.0722f * Linear(pixel.b);
}

float ContrastRatio(float first, float second) {
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

float Distance(Color32 pixel, Color color) {
    const Color32 to(color);
    return float(std::abs(pixel.r - to.r) + std::abs(pixel.g - to.g) + std::abs(pixel.b - to.b));
}

float Median(std::vector<float>& values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// An outline carries the letters wherever they are drawn, so it is what they have to stand out from. Both are told
/// apart by which of the two colours each changed pixel is nearer.
Legibility AgainstOutline(const std::vector<Color32>& changed, Color fill, Color outline) {
    std::vector<float> letters, rims;
    for (const Color32 pixel : changed) {
        (Distance(pixel, fill) < Distance(pixel, outline) ? letters : rims).push_back(Luminance(pixel));
    }
    Legibility found{int(letters.size())};
    if (letters.empty() || rims.empty()) return found;
    found.contrast = ContrastRatio(Median(letters), Median(rims));
    return found;
}

Legibility Compare(const Bitmap& with, const Bitmap& without, const VisibleText& visible) {
    const PixelBox box = PixelsOf(with, visible.area);
    std::vector<float> ratios;
    std::vector<Color32> changed;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const size_t at = size_t(y) * with.width + x;
            if (Changed(with.pixels[at], without.pixels[at])) {
                ratios.push_back(ContrastRatio(Luminance(with.pixels[at]), Luminance(without.pixels[at])));
                changed.push_back(with.pixels[at]);
            }
        }
    }
    const Text& text = *visible.object->Get<Text>();
    if (text.Style().outline > 0 && text.Style().outlineColor.a >= kOpaqueOutline) {
        return AgainstOutline(changed, text.GetColor(), text.Style().outlineColor);
    }
    Legibility found{int(ratios.size())};
    if (ratios.empty()) return found;
    const auto core = ratios.end() - 1 - std::ptrdiff_t(float(ratios.size() - 1) * kCoreShare);
    std::ranges::nth_element(ratios, core);
    found.contrast = *core;
    return found;
}

}  // namespace

std::vector<Legibility> MeasureLegibility(Playtest& test, const Bitmap& frame, const std::vector<VisibleText>& texts) {
    Interface& interface = Scene::Get<Interface>();
    std::vector<size_t> places;
    for (size_t i = 0; i < interface.Shown().size(); ++i) {
        if (dynamic_cast<Text*>(interface.Shown()[i].widget)) places.push_back(i);
    }
    interface.LeaveOut(places);
    const Bitmap without = test.Draw().ReadPixels();
    interface.LeaveOut({});

    std::vector<Legibility> measured;
    for (const VisibleText& text : texts) measured.push_back(Compare(frame, without, text));
    return measured;
}

PixelBox PixelsOf(const Bitmap& picture, const Area& area) {
    // Canvas units from the bottom left; the picture's rows from the top.
    const Vec2 scale = Vec2(picture.width, picture.height) / Scene::Get<Interface>().Size();
    return {std::max(0, int(std::floor(area.min.x * scale.x))),
            std::min(picture.width, int(std::ceil(area.max.x * scale.x))),
            std::max(0, picture.height - int(std::ceil(area.max.y * scale.y))),
            std::min(picture.height, picture.height - int(std::floor(area.min.y * scale.y)))};
}

bool Changed(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kChanged;
}

}  // namespace sl
