/*
 * Places the rows of a vertical list by running tops and keeps views only for those that overlap
 * the window. A reload just sets a flag and goes to the top; the next LateUpdate measures all
 * rows, lets the scroll view move its offset, then fills the window. Views that leave it become
 * spares, which the source takes back through GetCellView.
 */
#include "engine/ui/RecyclingList.h"

namespace sl {

void RecyclingList::ReloadData() {
    reloading = true;
    if (content) ScrollTo(0);
}

Ref<GameObject> RecyclingList::GetCellView(const Template& rowTemplate) {
    if (spares.empty()) return Spawn(rowTemplate, content->gameObject);
    const Ref<GameObject> view = spares.back();
    spares.pop_back();
    view->SetActive(true);
    return view;
}

void RecyclingList::LateUpdate() {
    if (!sourceId.Alive()) return;
    if (std::exchange(reloading, false)) MeasureRows();
    ScrollView::LateUpdate();
    ShowRows();
}

void RecyclingList::MeasureRows() {
    // In reverse, so that each row that stays gets its own view back.
    for (; !rows.empty(); rows.pop_back()) spares.push_back(rows.back().view);
    // With 10 of top padding, a gap of 5 and rows of 40 and 60, this gives 10, 55, 120. The last
    // entry holds one gap too many, which the height below takes off.
    tops.assign(1, padding.high.y);
    for (int i = 0, count = source->GetNumberOfCells(*this); i < count; ++i) {
        tops.push_back(tops.back() + source->GetCellViewSize(*this, i) + gap);
    }
    content->SetPlace(content->Place().Height(std::max(tops.back() - gap + padding.low.y, 0.f)));
}

void RecyclingList::ShowRows() {
    const float top = Offset(), bottom = top + GetRect().Size().y;
    const auto inView = [&](int index) { return tops[index + 1] > top && tops[index] < bottom; };
    std::erase_if(rows, [&](const Row& row) {
        if (!inView(row.index)) spares.push_back(row.view);
        return !inView(row.index);
    });
    for (int index = 0; index + 1 < int(tops.size()); ++index) {
        if (!inView(index) || std::ranges::count(rows, index, &Row::index) > 0) continue;
        const Ref<GameObject> view = source->GetCellView(*this, index);
        const RectPlace place = RectPlace().At(Anchor::Top, {0, -tops[index]}).Wide();
        view->GetOrAdd<Rect>().SetPlace(
            place.Height(tops[index + 1] - tops[index] - gap).Margin({padding.low.x, 0, padding.high.x, 0}));
        rows.push_back({index, view});
    }
    // Spares are switched off only after the loop above has taken its pick, so a view reused in
    // the same frame stays on throughout.
    for (const Ref<GameObject>& spare : spares) {
        if (spare->ActiveSelf()) spare->SetActive(false);
    }
}

}  // namespace sl
