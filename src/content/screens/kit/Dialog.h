#pragma once

#include "content/screens/kit/Controls.h"

namespace sl::ui {

struct DialogStyle {
    /// It is as tall as its body needs. Keep that under 900 units, which leaves room for the banner.
    float width = 960;
    Icon icon = Icon::None;
    Color color = theme::kBrand;
    bool closable = true;
};

struct DialogParts {
    /// The scrim and the window: show and hide this, and put the screen's component on it.
    Ref<GameObject> root;
    Ref<GameObject> window;
    /// A column on paper.
    Ref<GameObject> body;
    Ref<Text> title;
    /// Named "Close"; null unless the dialog is closable.
    Ref<Button> close;
};

/// A window with a title, in the middle of a dimmed screen.
DialogParts Dialog(Node parent, std::string name, const LocalizedString& title, const DialogStyle& style = {});

/// A card in a dialog's body with an icon and a name on the left. Add its control to the row that it returns.
Ref<GameObject> SettingRow(Node parent, std::string name, Icon icon, const LocalizedString& text);

}  // namespace sl::ui
