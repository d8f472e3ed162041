#include <fmt/core.h>

#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Covering.h"
#include "playtest/Legibility.h"

namespace sl {
namespace {

constexpr float kSmallestText = 28, kSmallestControl = 96, kSmallestWalkingControl = 126;
/// The buttons for what the player points at are pressed on the move.
constexpr std::string_view kWalkingControls = "/Context/";
constexpr float kSlack = 0.5f;
constexpr float kLegibleContrast = 4.5f, kContrastSlack = 0.05f;
/// Fewer than this, and what shows of a text is a speck.
constexpr int kFewestPixelsShown = 8;
/// Letters may lose this much to a neighbour's smoothed edge.
constexpr float kMostCovered = 0.05f;

/// The side of `whole` that sticks out of `room`, or none. Sides along an axis that scrolls do not count.
const char* SideOutOf(const Area& whole, const Area& room, std::array<bool, 2> scrolls = {}) {
    if (whole.Empty()) return nullptr;
    const Area within = room.Grown(Vec2(kSlack));
    if (!scrolls[1] && whole.max.y > within.max.y) return "top";
    if (!scrolls[1] && whole.min.y < within.min.y) return "bottom";
    if (!scrolls[0] && whole.min.x < within.min.x) return "left";
    if (!scrolls[0] && whole.max.x > within.max.x) return "right";
    return nullptr;
}

/// Holds what is on the screen to the house rules. Let panels finish moving first.
void CheckFit(Playtest& test, Arguments&, Json& answer) {
    std::string faults;
    const auto note = [&](const GameObject& object, const std::string& fault) {
        faults += fmt::format("{} {}; ", object.Path(), fault);
    };
    const Area screen = Area{{}, Scene::Get<Interface>().Size()}.Grown(Vec2(kSlack));
    const std::vector<VisibleControl> controls = VisibleControls();
    for (const VisibleControl& visible : controls) {
        const GameObject& object = *visible.control->gameObject;
        // One that a panel covers whole, or that cannot be used now, is out of play until that changes, a backdrop
        // across the screen is there to be covered, and a list is held to the rules through its cells.
        const Area across = visible.area.Within(screen);
        const bool backdrop = across.Size().x >= screen.Size().x || across.Size().y >= screen.Size().y;
        const bool list = dynamic_cast<const ScrollView*>(visible.control.Get()) != nullptr;
        if (backdrop || list || visible.behindLayer || !visible.usable) continue;
        const Area reach = ReachOf(visible);
        if (reach.Empty()) {
            note(object, "cannot be reached anywhere");
            continue;
        }
        const Vec2 size = reach.Size();
        const float smallest =
            object.Path().find(kWalkingControls) != std::string::npos ? kSmallestWalkingControl : kSmallestControl;
        if (std::min(size.x, size.y) + kSlack < smallest) {
            note(object, fmt::format("is reached over only {:.0f} x {:.0f}", size.x, size.y));
        }
        if (!Reaches(*visible.control, visible.middle)) note(object, "is covered at its middle");
        if (!screen.Contains(visible.middle)) note(*visible.control->gameObject, "is off the screen");
    }
    const std::vector<VisibleText> texts = VisibleTexts();
    const Bitmap frame = test.Draw().ReadPixels();
    const std::vector<Legibility> legibility = MeasureLegibility(test, frame, texts);
    const std::vector<Covering> covering = MeasureCovering(test, frame, texts);
    // What passes over words for a moment is told, but is no fault.
    Json passing = Json::Array();
    for (size_t i = 0; i < texts.size(); ++i) {
        const VisibleText& visible = texts[i];
        // What a loading screen or a dialog's backdrop is drawn over is not there to be read, nor is a greyed label
        // or one that a list is scrolling in or out of view.
        const bool toRead = !visible.behindLayer && !visible.greyed && !visible.partlyInView;
        if (toRead && legibility[i].pixelsShown < kFewestPixelsShown) {
            note(*visible.object, fmt::format("\"{}\" cannot be seen", visible.text));
        } else if (toRead && legibility[i].contrast + kContrastSlack < kLegibleContrast) {
            note(*visible.object, fmt::format("\"{}\" stands out only {:.1f}:1", visible.text, legibility[i].contrast));
        }
        if (visible.clipped) note(*visible.object, fmt::format("cuts off \"{}\"", visible.text));
        // A box that grows with its words is never clipped, but may outgrow the screen or the mask it is in.
        if (const char* side = SideOutOf(visible.inked, screen, visible.scrolls)) {
            note(*visible.object, fmt::format("runs off the {} of the screen", side));
        } else if (const char* cut = SideOutOf(visible.inked, visible.clip, visible.scrolls)) {
            note(*visible.object, fmt::format("has \"{}\" cut off at the {} by its mask", visible.text, cut));
        }
        const auto covered = [&](const Cover& cover) {
            return fmt::format("{} has {:.0f} % of \"{}\" drawn over by {}", visible.object->Path(), cover.share * 100,
                               visible.text, cover.by->Path());
        };
        if (covering[i].lasting.share > kMostCovered) faults += covered(covering[i].lasting) + "; ";
        if (covering[i].fleeting.share > kMostCovered) passing.Push(covered(covering[i].fleeting));
        if (visible.size + kSlack < kSmallestText) note(*visible.object, fmt::format("is set in {:.0f}", visible.size));
        for (std::string_view rest = visible.text; !rest.empty();) {
            const char32_t code = TakeUtf8(rest);
            if (!fonts::Has(code)) note(*visible.object, fmt::format("has no glyph for U+{:04X}", uint32_t(code)));
        }
    }
    for (const std::string& key : Scene::Get<Localization>().MissingKeys()) faults += "no text for " + key + "; ";
    if (!passing.Items().empty()) answer.Set("passing", passing);
    if (!faults.empty()) FailCommand(faults);
}

const Command kFits{"fits", "", CheckFit};

}  // namespace
}  // namespace sl
