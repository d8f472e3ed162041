/*
 * Keeps a label and a row of tabs in step with one index, which SelectSilently clamps to the
 * options.
 */
#include "engine/ui/Selector.h"

namespace sl {

void Selector::AddTab(Toggle& tab) {
    tab.clicked.Subscribe(*this, [this, number = int(tabs.size())] { Select(number); });
    tabs.push_back(tab);
    SelectSilently(index);
}

void Selector::Select(int value) {
    const int before = index;
    SelectSilently(value);
    if (index != before) changed.Raise(index);
}

void Selector::SelectSilently(int value) {
    if (options.empty()) return;
    index = std::clamp(value, 0, int(options.size()) - 1);
    if (label) label->Bind(options[index]);
    for (int i = 0; i < int(tabs.size()); ++i) tabs[i]->SetOnSilently(i == index);
}

void Selector::Step(int by) {
    // Adding count keeps the remainder from going negative: with 4 options, one back from 0 is (0
    // - 1 + 4) % 4 = 3.
    if (const int count = int(options.size()); count > 0) Select((index + by + count) % count);
}

}  // namespace sl
