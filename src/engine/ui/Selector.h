#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sl {

/// One choice among several: shown by name between two arrows, as a row of tabs, or both.
class Selector final : public Widget {
public:
    Event<int> changed;
    std::vector<LocalizedString> options;
    /// Names the chosen option. May be null.
    Ref<Text> label;

    /// The next option's tab, which is on while that is chosen.
    void AddTab(Toggle& tab);
    int Index() const { return index; }
    /// Raises `changed` if that is a change. An index out of range picks the nearest.
    void Select(int value);
    void SelectSilently(int value);
    /// Both go round at the ends.
    void Next() { Step(1); }
    void Previous() { Step(-1); }

private:
    void OnShown() override { SelectSilently(index); }
    void Step(int by);

    std::vector<Ref<Toggle>> tabs;
    int index = 0;
};

}  // namespace sl
