#include <fmt/core.h>

#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

constexpr float kSmallestText = 28, kSmallestControl = 96;
constexpr float kSlack = 0.5f;

/// Holds what is on the screen to the house rules. Let panels finish moving first.
void CheckFit(Playtest&, Arguments&, Json&) {
    std::string faults;
    const auto note = [&](const GameObject& object, const std::string& fault) {
        faults += fmt::format("{} {}; ", object.Path(), fault);
    };
    const Area screen = Area{{}, Scene::Get<Interface>().Size()}.Grown(Vec2(kSlack));
    for (const VisibleControl& visible : VisibleControls()) {
        const Vec2 size = visible.area.Size();
        if (std::min(size.x, size.y) + kSlack < kSmallestControl) {
            note(*visible.control->gameObject, fmt::format("is only {:.0f} x {:.0f}", size.x, size.y));
        }
        if (!screen.Contains(visible.middle)) note(*visible.control->gameObject, "is off the screen");
    }
    for (const VisibleText& visible : VisibleTexts()) {
        if (visible.clipped) note(*visible.object, fmt::format("cuts off \"{}\"", visible.text));
        // A box that grows with its words is never clipped, but may outgrow the screen.
        if (visible.area.min.x < screen.min.x || visible.area.max.x > screen.max.x) {
            note(*visible.object, "runs off the screen");
        }
        if (visible.size + kSlack < kSmallestText) note(*visible.object, fmt::format("is set in {:.0f}", visible.size));
        for (std::string_view rest = visible.text; !rest.empty();) {
            const char32_t code = TakeUtf8(rest);
            if (!fonts::Has(code)) note(*visible.object, fmt::format("has no glyph for U+{:04X}", uint32_t(code)));
        }
    }
    for (const std::string& key : Scene::Get<Localization>().MissingKeys()) faults += "no text for " + key + "; ";
    if (!faults.empty()) FailCommand(faults);
}

const Command kFits{"fits", "", CheckFit};

}  // namespace
}  // namespace sl
