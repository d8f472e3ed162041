#pragma once

#include <vector>

#include "content/screens/kit/Boxes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace sl::ui {

// Every control here moves and clicks when it is pressed, paused or not.

/// 96 units tall and as wide as its words. `face->SetColor` recolours the whole of it.
Ref<Button> PillButton(Node parent, std::string name, const LocalizedString& text, Color color = theme::kAction,
                       const RectPlace& place = {}, Icon icon = Icon::None);
/// Round, and 96 units across.
Ref<Button> IconButton(Node parent, std::string name, Icon icon, Color color = theme::kBrand,
                       const RectPlace& place = {});
/// A rounded square of 144 units with an icon over its words.
Ref<Button> TileButton(Node parent, std::string name, Icon icon, const LocalizedString& text,
                       Color color = theme::kBrand, const RectPlace& place = {});
/// With nothing on it: build on its `face`.
Ref<Button> BlankButton(Node parent, std::string name, Color color, const RectPlace& place = {},
                        float radius = theme::kCorner);
/// Makes a button of a box that exists, such as a card.
Ref<Button> Tappable(Node box);

Ref<Toggle> Checkbox(Node parent, std::string name, const LocalizedString& text, const RectPlace& place = {},
                     const TextStyle& style = theme::kLabel);
/// A pill that lights up while it is on: a filter or a tab.
Ref<Toggle> TogglePill(Node parent, std::string name, const LocalizedString& text, Icon icon = Icon::None,
                       const RectPlace& place = {});
Ref<Switch> OnOffSwitch(Node parent, std::string name, const RectPlace& place = {});
/// The chosen option between two arrows, "Previous" and "Next".
Ref<Selector> ArrowSelector(Node parent, std::string name, std::vector<LocalizedString> options,
                            const RectPlace& place = {});

struct TabSpec {
    std::string name;
    LocalizedString text;
    Icon icon = Icon::None;
};
Ref<Selector> Tabs(Node parent, std::string name, const std::vector<TabSpec>& tabs, const RectPlace& place = {});

Ref<Slider> SliderBar(Node parent, std::string name, const RectPlace& place = {}, Color color = theme::kBrand);
Ref<TextField> InputField(Node parent, std::string name, const LocalizedString& placeholder = {},
                          const RectPlace& place = {});
/// 36 units tall. Its label starts empty.
Ref<ProgressBar> Meter(Node parent, std::string name, Color color = theme::kAction, const RectPlace& place = {},
                       Color track = theme::kInk);
Ref<Joystick> ThumbStick(Node parent, std::string name, const RectPlace& place = {});

/// Its `content` is a column, or a grid if there are several `columns`.
Ref<ScrollView> ScrollList(Node parent, std::string name, const RectPlace& place = {}, int columns = 1);
Ref<RecyclingList> RecycledList(Node parent, std::string name, const RectPlace& place = {});

}  // namespace sl::ui
