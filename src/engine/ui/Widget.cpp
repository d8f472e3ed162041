/*
 * Ties a component to its object's Rect: enabling lists it there, disabling takes it off, and both
 * ask for a new layout before the hooks run.
 */
#include "engine/ui/Widget.h"

namespace sl {

Rect& Widget::GetRect() const {
    if (!rect) rect = gameObject->GetOrAdd<Rect>();
    return *rect;
}

void Widget::Redraw() {
    if (Live() && rect) rect->Invalidate(false);
}

void Widget::Relayout() {
    if (Live() && rect) rect->Invalidate(true);
}

void Widget::OnEnable() {
    GetRect().widgets.push_back(this);
    Relayout();
    OnShown();
}

void Widget::OnDisable() {
    if (rect) {
        std::erase(rect->widgets, this);
        rect->Invalidate(true);
    }
    OnHidden();
}

}  // namespace sl
