/*
 * Finds how much of each text is hidden by drawing the scene twice more: once without the widgets
 * over its letters, and once without the text as well. Pixels that differ between those two
 * drawings belong to the letters, and those of them that also differ from the given frame are
 * hidden. Each hidden pixel is charged to one widget, and the counts become a share and a main
 * culprit. Widgets are known by their places in Shown(), so that list has to stay the same from
 * the first look to the last.
 */
#include "playtest/Covering.h"

#include <map>

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "playtest/Legibility.h"

namespace sl {
namespace {

/// The widgets drawn after the text that paint somewhere over its letters, as places in the interface's order.
std::vector<size_t> DrawnOver(const VisibleText& text) {
    const std::vector<ShownWidget>& shown = Scene::Get<Interface>().Shown();
    const Area letters = text.inked.Within(text.clip);
    std::vector<size_t> places;
    // Shown() is in drawing order, so whatever stands before the text lies under it and cannot
    // hide it.
    for (size_t i = text.drawn + 1; i < shown.size(); ++i) {
        const Area over = shown[i].area.Within(shown[i].state.clip).Within(letters);
        if (dynamic_cast<Graphic*>(shown[i].widget) && shown[i].state.alpha > 0 && !over.Empty()) places.push_back(i);
    }
    return places;
}

// If 200 pixels are letters and two widgets hide 30 and 10 of them, the share is 0.2 and the first
// widget is named. On a tie the lower place wins, as max_element keeps the first.
Cover Share(const std::map<size_t, int>& hiddenBy, int letters) {
    Cover cover;
    int hidden = 0;
    for (const auto& [place, pixels] : hiddenBy) hidden += pixels;
    // Returning here also keeps the division from a zero divisor and `most` from being the end of
    // an empty map.
    if (letters == 0 || hidden == 0) return cover;
    cover.share = float(hidden) / float(letters);
    const auto most = std::ranges::max_element(hiddenBy, {}, [](const auto& entry) { return entry.second; });
    cover.by = Scene::Get<Interface>().Shown()[most->first].widget->gameObject;
    return cover;
}

// `over` must not be empty, since the search for the top widget starts from its last entry. It is
// taken by value because the text's own place is added to it for a while.
Covering Measure(Playtest& test, const Bitmap& frame, const VisibleText& text, std::vector<size_t> over) {
    Interface& interface = Scene::Get<Interface>();
    interface.LeaveOut(over);
    const Bitmap bare = test.Draw().ReadPixels();
    over.push_back(text.drawn);
    interface.LeaveOut(over);
    const Bitmap without = test.Draw().ReadPixels();
    // Puts every widget back, so that later drawings are whole again.
    interface.LeaveOut({});
    // Takes the text off again, or it could be charged with hiding its own letters.
    over.pop_back();

    const PixelBox box = PixelsOf(frame, text.inked.Within(text.clip));
    const Vec2 unitsPerPixel = interface.Size() / Vec2(frame.width, frame.height);
    int letters = 0;
    std::map<size_t, int> lasting, fleeting;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const size_t at = size_t(y) * frame.width + x;
            // Only pixels that the text itself changes count as letters; the background within its
            // box does not.
            if (!Changed(bare.pixels[at], without.pixels[at])) continue;
            ++letters;
            if (!Changed(frame.pixels[at], bare.pixels[at])) continue;
            // The last drawn there is on top; a shadow falls outside its box, and is charged to the nearest.
            const Vec2 point = Vec2(x + 0.5f, frame.height - y - 0.5f) * unitsPerPixel;
            const auto distance = [&](size_t place) {
                const Area& area = interface.Shown()[place].area;
                return glm::distance(glm::clamp(point, area.min, area.max), point);
            };
            // Going from the last drawn to the first, an earlier widget wins only if it is
            // strictly nearer, so the upper one wins a tie. A distance of 0 means that the point
            // is inside the box, and nothing can be nearer.
            size_t top = over.back();
            for (auto place = over.rbegin(); place != over.rend(); ++place) {
                if (distance(*place) < distance(top)) top = *place;
                if (distance(top) == 0) break;
            }
            ++(interface.Shown()[top].widget->gameObject->GetInParent<Fleeting>() ? fleeting : lasting)[top];
        }
    }
    return {Share(lasting, letters), Share(fleeting, letters)};
}

}  // namespace

std::vector<Covering> MeasureCovering(Playtest& test, const Bitmap& frame, const std::vector<VisibleText>& texts) {
    std::vector<Covering> measured;
    for (const VisibleText& text : texts) {
        std::vector<size_t> over = text.behindLayer ? std::vector<size_t>() : DrawnOver(text);
        // A text with nothing over it, or behind a layer, gets an empty result without the cost of
        // two drawings.
        measured.push_back(over.empty() ? Covering() : Measure(test, frame, text, std::move(over)));
    }
    return measured;
}

}  // namespace sl
