/*
 * Assembles the controls that hold a value or a choice, along with the joystick and the scrolling
 * lists. Each builder makes the visible parts, stores them in the fields of the component that
 * works them, and returns that component. Where a starting value is set, this comes after the
 * parts it concerns are in place. Siblings made later lie over earlier ones, so the order of
 * creation matters as well as the nesting.
 */
#include "content/screens/kit/Controls.h"

#include "content/screens/kit/PressMotion.h"

namespace sl::ui {

namespace {

constexpr float kRound = BoxStyle::kRound;
constexpr Color kOutline = Color::Hex(0xC9BBA0);
constexpr Color kSwitchedOff = Color::Hex(0xA9B2BD);

// The gradient is fixed, so unlike Gloss it does not deepen a bright colour to suit white words.
Ref<Image> Glossy(Node parent, std::string name, Color color, const RectPlace& place, float radius) {
    return Group(parent, std::move(name), place)->Add<Image>(color, BoxStyle{radius, {1.2f, 0.94f}});
}

/// White, and sunk into the paper.
Ref<Image> Well(Node parent, const RectPlace& place, float radius) {
    return Group(parent, "Well", place)->Add<Image>(theme::kCard, BoxStyle{radius, {0.96f, 1}, 3, kOutline});
}

Ref<Image> Knob(Node parent, const RectPlace& place) {
    return Group(parent, "Knob", place)
        ->Add<Image>(kWhite, BoxStyle{.radius = kRound,
                                      .gradient = {1, 0.93f},
                                      .shadow = 7,
                                      .shadowDrop = 3,
                                      .shadowColor = theme::kInk.WithAlpha(0.4f)});
}

/// One of the two looks of a toggle pill.
Ref<GameObject> PillSide(Node face, const char* name, const LocalizedString& text, Icon icon, Color color, Color ink) {
    // Both sides get the same words, icon and padding, so that they come out equally wide. The 6
    // of padding below matches the lip. An empty text or Icon::None leaves that part out.
    const auto side = Group(face, name);
    side->Add<Image>(color, BoxStyle{.radius = 28,
                                     .gradient = Gloss(color),
                                     .shadow = 5,
                                     .shadowDrop = 2,
                                     .shadowColor = theme::kInk.WithAlpha(0.2f),
                                     .lip = 6,
                                     .lipShade = color == theme::kCard ? 0.86f : 0.65f});
    Row(side, {.gap = 10, .padding = {22, 6, 22, 0}});
    if (icon != Icon::None) Symbol(side, "Icon", icon, ink, Sized(44, 44));
    if (!text.Empty()) Label(side, "Label", text, theme::kLabel.Sized(32).Colored(ink));
    return side;
}

// View can be any component with `content` and `thumb` fields. The mask cuts off what reaches
// beyond the window. The content hangs from the top edge over the full width, and the bar is made
// after it so as to lie on top.
template <class View>
Ref<View> Scrolling(Node parent, std::string name, const RectPlace& place) {
    const auto window = Group(parent, std::move(name), place);
    window->Add<RectMask>();
    View& view = window->Add<View>();
    view.content = Group(window, "Content", At(Anchor::Top).Wide())->Get<Rect>();
    const auto bar = Group(window, "Bar", At(Anchor::Right).Tall().Width(8).Margin({0, 12, 2, 12}));
    view.thumb = Patch(bar, "Thumb", Color::Hex(0x8795A5, 0.7f), Fill(), kRound)->GetRect();
    return view;
}

}  // namespace

Ref<Toggle> Checkbox(Node parent, std::string name, const LocalizedString& text, const RectPlace& place,
                     const TextStyle& style) {
    const auto row =
        Row(parent, std::move(name), place.OrSize(RectPlace::kAuto, theme::kControlSize), {.align = Anchor::Left});
    // The Toggle belongs to the whole row, words included, while only the square box moves when
    // pressed.
    Toggle& toggle = row->Add<Toggle>();
    const auto box = Well(row, Sized(60, 60), 16);
    toggle.shownWhenOn = Glossy(box, "Tick", theme::kBrand, Fill(), 16)->gameObject;
    // A child of the tick's patch, so that switching one object shows or hides both.
    Symbol(toggle.shownWhenOn, "Icon", Icon::Check);
    Label(row, "Label", text, style.Left());
    AnswerPresses(toggle, box, 0.85f);
    return toggle;
}

Ref<Toggle> TogglePill(Node parent, std::string name, const LocalizedString& text, Icon icon, const RectPlace& place) {
    Toggle& toggle = Group(parent, std::move(name), place.OrSize(RectPlace::kFit, theme::kControlSize))->Add<Toggle>();
    const auto face = Group(toggle, "Face", Wide().Margin({0, 4}));
    toggle.shownWhenOff = PillSide(face, "Off", text, icon, theme::kCard, theme::kMuted);
    toggle.shownWhenOn = PillSide(face, "On", text, icon, theme::kBrand, kWhite);
    AnswerPresses(toggle, face, 0.95f);
    return toggle;
}

Ref<Switch> OnOffSwitch(Node parent, std::string name, const RectPlace& place) {
    Switch& toggle = Group(parent, std::move(name), place.OrSize(136, theme::kControlSize))->Add<Switch>();
    toggle.onColor = theme::kBrand;
    toggle.offColor = kSwitchedOff;
    // With 28 each way from the middle of the 128-wide track, the knob of 58 spans 63 to 121 at
    // the right and leaves the tick, at 18 to 56, in view. At the left it spans 7 to 65 and hides
    // the tick. The 7 left at either end equals the space above and below the knob.
    toggle.travel = 28;
    toggle.track = Group(toggle, "Track", Sized(128, 72))->Add<Image>(kSwitchedOff, BoxStyle{kRound, {0.88f, 1.1f}});
    Symbol(toggle.track, "On", Icon::Check, kWhite, At(Anchor::Left, {18, 0}).Size(38));
    toggle.knob = Knob(toggle.track, Sized(58, 58))->transform;
    AnswerPresses(toggle, toggle.track);
    return toggle;
}

Ref<Selector> ArrowSelector(Node parent, std::string name, std::vector<LocalizedString> options,
                            const RectPlace& place) {
    const auto row = Group(parent, std::move(name), place.OrSize(480, theme::kControlSize));
    // Fill keeps the well out of the row's line-up. Its square ends stop 40 short of each side,
    // behind the round arrow buttons, which are made later.
    Well(row, Fill({40, 10}), 0);
    Row(row, {.gap = 4});
    const auto previous = IconButton(row, "Previous", Icon::ChevronLeft);
    const auto label = Label(row, "Value", {}, theme::kLabel, Grow());
    const auto next = IconButton(row, "Next", Icon::ChevronRight);

    Selector& selector = row->Add<Selector>();
    // Options and label go in before the first choice, which needs an entry to pick and a text to
    // show it in.
    selector.options = std::move(options);
    selector.label = label;
    selector.SelectSilently(0);
    previous->clicked.Subscribe(selector, &Selector::Previous);
    next->clicked.Subscribe(selector, &Selector::Next);
    return selector;
}

Ref<Selector> Tabs(Node parent, std::string name, const std::vector<TabSpec>& tabs, const RectPlace& place) {
    const auto row = Row(parent, std::move(name), place.OrSize(RectPlace::kAuto, theme::kControlSize), {.gap = 12});
    Selector& selector = row->Add<Selector>();
    for (const TabSpec& tab : tabs) {
        // Option and tab are added in the same step, so that their indexes agree. Growing alike,
        // three tabs in a row of 624 with gaps of 12 get 200 each.
        selector.options.push_back(tab.text);
        selector.AddTab(*TogglePill(row, tab.name, tab.text, tab.icon, Grow()));
    }
    return selector;
}

Ref<Slider> SliderBar(Node parent, std::string name, const RectPlace& place, Color color) {
    constexpr float kHandleSize = 64;
    Slider& slider = Group(parent, std::move(name), place.OrSize(480, theme::kControlSize))->Add<Slider>();
    // The track is shorter than the control by half a handle at each end. At the default width of
    // 480 it runs from 32 to 448, so a handle centred on either end just reaches the control's
    // edge.
    const auto track = Group(slider, "Track", Height(26).Margin({kHandleSize / 2, 0}));
    // Reaches 13 past the track at both ends, half its height of 26, so that the round caps are
    // centred on the track's ends. The fill below does the same.
    Group(track, "Groove", Fill({-13, 0}))->Add<Image>(theme::kSand, BoxStyle{kRound, {0.88f, 1}});
    slider.track = track->Get<Rect>();
    slider.fill = Glossy(track, "Fill", color, Fill({-13, 0}), kRound)->GetRect();
    const auto handle = Knob(track, Sized(kHandleSize, kHandleSize));
    Glossy(handle, "Dot", color, Sized(28, 28), kRound);
    slider.handle = handle->GetRect();
    slider.SetValueSilently(0);
    AnswerPresses(slider, handle, 1.18f);
    return slider;
}

Ref<TextField> InputField(Node parent, std::string name, const LocalizedString& placeholder, const RectPlace& place) {
    TextField& field =
        Group(parent, std::move(name), place.OrSize(RectPlace::kAuto, 104).AtLeast(320))->Add<TextField>();
    const auto well = Well(field, Fill(), theme::kCorner);
    field.focusRing = Group(well, "Focus", Fill());
    field.focusRing->Add<Image>(kClear, BoxStyle{.radius = theme::kCorner, .border = 5, .borderColor = theme::kBrand});
    const TextStyle style = theme::kLabel.Sized(42).Left();
    // Hint and typed text share this place and one size, so typing begins where the hint stood.
    const RectPlace inside = Fill({theme::kMargin, 0});
    field.placeholder = Label(well, "Placeholder", placeholder, style.Colored(theme::kMuted), inside)->gameObject;
    field.label = Label(well, "Text", {}, style.Verbatim(), inside);
    // Caret and selection are children of the text, so their positions count from the text's box
    // and not from the well's.
    field.caret = Patch(field.label, "Caret", theme::kBrand, At(Anchor::Left).Size(4, 52), kRound)->GetRect();
    field.selection =
        Patch(field.label, "Selection", theme::kBrand.WithAlpha(0.3f), At(Anchor::Left).Size(0, 0), 6)->GetRect();
    field.SetText("");
    AnswerPresses(field, well, 0.985f);
    return field;
}

Ref<ProgressBar> Meter(Node parent, std::string name, Color color, const RectPlace& place, Color track) {
    const auto groove = Patch(parent, std::move(name), track, place.OrSize(RectPlace::kAuto, 36), kRound);
    // A low meter gets a thinner rim: at a height of 16, a rim of 2 leaves 12 for the fill, where
    // 4 would leave 8. The default 36 keeps 28. The test for 0 or more shuts out negative values,
    // which are no plain heights.
    const float rim = place.size.y >= 0 && place.size.y < 24 ? 2 : 4;
    const auto fill = Glossy(Group(groove, "Inside", Fill(rim)), "Fill", color, Fill().Pivot(Anchor::Left), kRound);
    ProgressBar& bar = groove->gameObject->Add<ProgressBar>();
    bar.fill = fill;
    bar.label = Label(groove, "Label", {}, theme::kPlateHeading.Sized(28).Outlined(2.8f, theme::kInk), Fill());
    bar.SetValue(0);
    return bar;
}

Ref<Joystick> ThumbStick(Node parent, std::string name, const RectPlace& place) {
    const auto base = Group(parent, std::move(name), place.OrSize(300, 300));
    base->Add<Image>(theme::kInk.WithAlpha(0.42f),
                     BoxStyle{.radius = kRound, .border = 5, .borderColor = kWhite.WithAlpha(0.55f)});
    const std::pair<Anchor, Icon> arrows[] = {{Anchor::Top, Icon::ChevronUp},
                                              {Anchor::Bottom, Icon::ChevronDown},
                                              {Anchor::Left, Icon::ChevronLeft},
                                              {Anchor::Right, Icon::ChevronRight}};
    // On the default base of 300, an arrow of 48 set in by 12 ends at 60, while the resting knob
    // of 132 begins at 84, so the arrows stay in view until the knob is moved over them.
    for (const auto& [side, icon] : arrows) Symbol(base, "Arrow", icon, kWhite.WithAlpha(0.7f), At(side).Margin(12));
    const auto knob = Knob(base, Sized(132, 132));
    Group(knob, "Dimple", Sized(84, 84))->Add<Image>(kWhite, BoxStyle{kRound, {0.88f, 1}});

    Joystick& stick = base->Add<Joystick>();
    stick.knob = knob->transform;
    return stick;
}

Ref<ScrollView> ScrollList(Node parent, std::string name, const RectPlace& place, int columns) {
    const auto view = Scrolling<ScrollView>(parent, std::move(name), place);
    const Flow flow{.padding = theme::kGap, .align = Anchor::Top};
    // A column count of 1 or less gives a plain Column. Entries belong in view->content, where
    // this layout reaches them, and not in the view itself.
    columns > 1 ? Grid(view->content, columns, flow) : Column(view->content, flow);
    return view;
}

Ref<RecyclingList> RecycledList(Node parent, std::string name, const RectPlace& place) {
    const auto list = Scrolling<RecyclingList>(parent, std::move(name), place);
    // No LayoutGroup goes on the content here, so the spacing is given to the list itself.
    list->gap = theme::kGap;
    list->padding = theme::kGap;
    return list;
}

}  // namespace sl::ui
