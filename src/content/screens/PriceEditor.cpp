/*
 * Builds the price panel on a close-up canvas of its own and stores its SetPricePanel in
 * UIManager. The price can be changed in three ways, by the field that opens an edit, by the
 * slider and by the step buttons, and all of them call that one component. It also gets the labels
 * for cost, market price and profit. The Confirm button calls SetItemPrice.
 */
#include "content/screens/PriceEditor.h"

#include "content/screens/SortOrder.h"
#include "content/screens/kit/Controls.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/Money.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kPanelWidth = 760;
/// Under the top row, and over the shortcuts.
constexpr Vec2 kPanelOffset{-12, -140};
constexpr Color kWell = Color::Hex(0x2C3E52);

void AddProduct(Node panel, SetPricePanel& editor) {
    auto row = Row(panel, "Product", Wide().Height(132), {.gap = 24});
    auto tile = Patch(row, "Tile", theme::kPaper, Sized(132, 132));
    editor.icon = Picture(tile, "Icon", {}, Fill(8));
    editor.itemName = Label(row, "Name", {}, theme::kPlateHeading.Sized(44).Left(), Grow());
    editor.count = Chip(row, "Count", {}, theme::kSlate);
}

// Returns only the amount, the part that is filled in later. Two wells take 688 of the 704 inside
// the panel's padding (760 − 2 × 28), which leaves 16 for the gap.
Ref<Text> AddFigure(Node row, std::string name, const LocalizedString& caption) {
    auto well = Column(Patch(row, std::move(name), kWell, Width(344).Tall()), {.gap = 0, .padding = {12, 8}});
    Label(well, "Caption", caption, theme::kPlateCaption);
    return Label(well, "Amount", {}, theme::kPlateHeading);
}

void AddPriceField(Node panel, SetPricePanel& editor) {
    auto field = BlankButton(panel, "Edit", theme::kBrand, Wide().Height(112));
    editor.priceBg = field->face;
    // Inset by 96 at the sides, so that a long price stays clear of the icon at the right and
    // still sits in the middle.
    editor.price = Label(field->face, "Price", {}, theme::kOutlined.Sized(68, 40), Fill({96, 0}));
    Symbol(field->face, "Icon", Icon::Edit, kWhite, At(Anchor::Right, {-28, 0}));
    field->clicked.Subscribe(editor, &SetPricePanel::OpenEdit);
}

void AddSteps(Node panel, SetPricePanel& editor) {
    const struct {
        const char* name;
        float amount;
    } steps[] = {{"MuchLess", -0.5f}, {"Less", -0.05f}, {"More", 0.05f}, {"MuchMore", 0.5f}};
    auto row = Grid(Group(panel, "Steps", Wide()), int(std::size(steps)));
    for (const auto& step : steps) {
        auto button = BlankButton(row, step.name, theme::kSlate, Wide().Height(theme::kControlSize));
        // The sign is written by hand, as a true minus, so the number goes in without its own:
        // −0.05 becomes "−" and the text for 0.05.
        const std::string words = (step.amount < 0 ? "−" : "+") + TwoDecimals(std::abs(step.amount));
        Label(button->face, "Text", Plain(words), theme::kPlateLabel.Sized(38), Fill());
        // Takes the amount by value, since the table of steps is local and gone before the first
        // tap.
        button->clicked.Subscribe(editor, [&editor, amount = step.amount] { editor.AddPrice(amount); });
    }
}

}  // namespace

void BuildPriceEditor(GameObject& root, UIManager& uiManager) {
    GameObject& canvas = root.AddChild("PriceCanvas");
    canvas.Add<Canvas>(order::kCloseUp);
    auto panel = Column(Card(canvas, "PriceEditor", At(Anchor::TopRight, kPanelOffset).Width(kPanelWidth), theme::kInk),
                        {.gap = 14, .padding = 28});
    panel->SetActive(false);
    panel->Add<UIAppearFromRight>().deltaX = kPanelWidth;
    auto& editor = panel->Add<SetPricePanel>();
    uiManager.setPricePanel = editor;

    AddProduct(panel, editor);
    auto figures = Row(panel, "Figures", Wide().Height(104));
    editor.cost = AddFigure(figures, "Cost", "price.cost");
    editor.marketPrice = AddFigure(figures, "Market", "price.market");
    AddPriceField(panel, editor);
    // Built with an empty amount, so that the line has its words before there is a profit to show.
    editor.profit = Label(panel, "Profit", LocalizedString("price.profit").With(""), theme::kPlateLabel, Height(44));
    editor.slider = SliderBar(panel, "PriceSlider", Wide());
    editor.slider->changed.Subscribe(editor, &SetPricePanel::OnSliderValueChanged);
    AddSteps(panel, editor);
    PillButton(panel, "Confirm", "price.confirm", theme::kAction, Wide(), Icon::Check)
        ->clicked.Subscribe(editor, &SetPricePanel::SetItemPrice);
}

}  // namespace sl
