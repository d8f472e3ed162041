#pragma once

#include <concepts>
#include <string>

#include "content/screens/kit/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace sl::ui {

// Each builder adds a named child to `parent`, and takes where it goes last but for options:
//
//     auto cash = Row(Plate(hud, "Cash", At(Anchor::TopRight, {-24, -24})), {.padding = {24, 12}});
//     Symbol(cash, "Icon", Icon::Cash, theme::kGreen);
//     bar.amount = Label(cash, "Amount", {}, theme::kPlateHeading);

/// An object, or any component of it, by reference or by Ref.
class Node {
public:
    Node(GameObject& target) : object(target) {}
    Node(const Component& component) : object(*component.gameObject) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(*ref) {}

    GameObject& operator*() const { return object; }
    GameObject* operator->() const { return &object; }

private:
    GameObject& object;
};

// Places: see RectPlace for what can follow. At, Fill and FullScreen stand outside a row, column or grid.
RectPlace At(Anchor anchor, Vec2 offset = {});
RectPlace Fill(Insets margin = {});
RectPlace FullScreen();
RectPlace Sized(float width, float height);
RectPlace Width(float width);
RectPlace Height(float height);
RectPlace Wide();
RectPlace Fit();
RectPlace Grow(float share = 1);

/// A text that is not a key of the locale tables.
inline LocalizedString Plain(std::string text) {
    return LocalizedString::Plain(std::move(text));
}

/// The gradient that makes a patch of `color` look rounded, deepened as far as white words on it need.
Vec2 Gloss(Color color);

/// An empty box.
Ref<GameObject> Group(Node parent, std::string name, const RectPlace& place = {});
/// Takes up the room that is left in a row or column.
void Spacer(Node parent);

// These line up the children of a box that exists, and return it.
Ref<GameObject> Row(Node box, const Flow& flow = {});
Ref<GameObject> Column(Node box, const Flow& flow = {});
Ref<GameObject> Grid(Node box, int columns, const Flow& flow = {});
// These make an empty box to do it in. They are templates so that a braced Flow is never taken for a name.
Ref<GameObject> Row(Node parent, std::convertible_to<std::string> auto name, const RectPlace& place = {},
                    const Flow& flow = {}) {
    return Row(Group(parent, name, place), flow);
}
Ref<GameObject> Column(Node parent, std::convertible_to<std::string> auto name, const RectPlace& place = {},
                       const Flow& flow = {}) {
    return Column(Group(parent, name, place), flow);
}

/// A plain patch of colour, which lets touches through.
Ref<Image> Patch(Node parent, std::string name, Color color, const RectPlace& place = {},
                 float radius = theme::kCorner);
/// Dark and a little translucent, for the HUD. It lets touches through.
Ref<Image> Plate(Node parent, std::string name, const RectPlace& place = {}, float radius = theme::kCorner);
/// Raised on a soft shadow. It stops touches.
Ref<Image> Card(Node parent, std::string name, const RectPlace& place = {}, Color color = theme::kCard);
/// Dims the whole screen and stops every touch.
Ref<Image> Scrim(Node parent, Color color = theme::kScrim);
/// A thin line across a column.
Ref<Image> Divider(Node parent, Color color = theme::kSand);

Ref<Text> Label(Node parent, std::string name, const LocalizedString& text, const TextStyle& style = theme::kLabel,
                const RectPlace& place = {});
/// 48 units unless `place` says otherwise.
Ref<Image> Symbol(Node parent, std::string name, Icon icon, Color color = kWhite, const RectPlace& place = {});
/// An icon on a glossy disc of 72 units.
Ref<Image> Medallion(Node parent, std::string name, Icon icon, Color color, const RectPlace& place = {});
/// A sprite, kept `aspect` times as wide as it is tall; 0 stretches it.
Ref<Image> Picture(Node parent, std::string name, const Sprite& sprite, const RectPlace& place = {}, float aspect = 1);
/// A few words on a small pill. The pill is the text's parent.
Ref<Text> Chip(Node parent, std::string name, const LocalizedString& text, Color color, const RectPlace& place = {});
/// A chip on the top right corner of `parent`, for a count.
Ref<Text> Badge(Node parent, std::string name, Color color = theme::kDanger);

}  // namespace sl::ui
