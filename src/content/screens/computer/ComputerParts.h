#pragma once

#include "content/screens/Panels.h"
#include "game/computer/PCGridPanel.h"

namespace sl {

// The pieces that the computer's pages are made of.

class BankPanel;
class ProductsPanel;
class StoreDatabase;
class StorePanel;

/// The width of the rail of second-level tabs on the left of a page.
inline constexpr float kRailWidth = 232;
/// A hollow in a card.
inline constexpr Color kHollow = Color::Hex(0x080E15, 0.9f);

/// A tab on the page's rail. The first one added is selected at first.
TabBtnHorizontal& AddSmallTab(TabPanel& page, std::string name, Icon icon, const LocalizedString& text);

/// A second-level page that fills the room beside the rail, with its tab "<name>Tab".
template <class Panel>
Panel& AddSmallPage(TabPanel& page, const std::string& name, Icon icon, const LocalizedString& text) {
    const auto box = ui::Group(page, name, ui::Fill({kRailWidth, 0, 8, 0}));
    box->SetActive(false);
    Panel& panel = box->Add<Panel>();
    AddSmallTab(page, name + "Tab", icon, text).smallTabPanel = panel;
    return panel;
}

/// Gives a page its list, `top` units down. `dress(cell)` builds on `cell.container`, which is a dark card.
template <class Cell, class T, class Dress>
void AddGridList(PCGridPanel<T>& page, int columns, float cellHeight, Dress dress, float top = 0) {
    page.scroller = ui::RecycledList(page, "List", ui::Fill({0, 0, 0, top}));
    page.scroller->thumb->gameObject->template Get<Image>()->SetColor(kWhite.WithAlpha(0.7f));
    page.numberOfCellsPerRow = columns;
    page.cellHeight = cellHeight;
    page.rowTemplate = [columns, dress](GameObject& row) {
        auto& view = ui::Row(row)->Add<PCScrollCellView<T>>();
        for (int i = 0; i < columns; ++i) {
            Cell& cell = ui::Group(row, "Slot", ui::Grow())->template Add<Cell>();
            cell.container = ui::Plate(cell, "Card", ui::Fill())->gameObject;
            dress(cell);
            view.rowCellViews.push_back(cell);
        }
    };
}

/// A pale tile for a picture to stand on.
Ref<GameObject> Showcase(ui::Node parent, const RectPlace& place);
/// A dark pill with an icon and a text, the size of a button, that says why there is none. It is the text's parent.
Ref<Text> StateLabel(ui::Node parent, std::string name, Icon icon, Color color, const LocalizedString& text);

/// Returns the product list, which a new license has to refresh.
ProductsPanel& BuildStorePage(StorePanel& page, const StoreDatabase& database);
void BuildCart(StorePanel& page);
void BuildManagePage(TabPanel& page, ProductsPanel& products, const StoreDatabase& database);
void BuildServicesPage(TabPanel& page);
void BuildDecorPage(TabPanel& page, const StoreDatabase& database);
void BuildBankPage(BankPanel& page);

}  // namespace sl
