#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

/// One language of the picker.
class LanguageBtn final : public Component {
public:
    /// The button's two looks, of which one is shown.
    Ref<GameObject> selected, deselected;

    void SetSelectionState(bool isSelected);
};

/// The language picker. Open it by activating its object; it keeps input disabled while it is up.
class LanguagePanel final : public Component {
public:
    /// In the order of the available languages.
    std::vector<Ref<LanguageBtn>> btnList;
    Callback<> onClose;

    void SetLanguage(int index);
    void Close();

private:
    void OnEnable() override;
    void ShowSelection();
};

}  // namespace sl
