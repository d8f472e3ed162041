#include "engine/ui/Inspection.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace sl {

namespace {

/// Visits each T that is in view, with the part of its box that is.
template <class T, class Visit>
void ForEachInView(Visit visit) {
    Interface& interface = Scene::Get<Interface>();
    const Area screen{{}, interface.Size()};
    for (const ShownWidget& shown : interface.Shown()) {
        auto* widget = dynamic_cast<T*>(shown.widget);
        const Area inView = shown.area.Within(shown.state.clip).Within(screen);
        if (widget && shown.state.alpha > 0 && !inView.Empty()) visit(*widget, shown.area, inView);
    }
}

}  // namespace

std::vector<VisibleControl> VisibleControls() {
    std::vector<VisibleControl> controls;
    ForEachInView<PointerArea>([&](PointerArea& control, const Area& area, const Area& inView) {
        const bool reachable = Scene::Get<Interface>().ReceiverAt(inView.Center()) == &control;
        controls.push_back({control, control.TouchArea(area), inView.Center(), reachable});
    });
    return controls;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    ForEachInView<Text>([&](Text& text, const Area& area, const Area&) {
        if (text.GetText().empty() || text.GetColor().a <= 0) return;
        texts.push_back({text.gameObject, text.Style().rich ? WithoutTags(text.GetText()) : text.GetText(), area,
                         text.Layout().Size(), text.Layout().Clipped()});
    });
    return texts;
}

}  // namespace sl
