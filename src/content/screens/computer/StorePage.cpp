/*
 * Builds the store's two shopping lists, products and furniture, and then the cart. DressOffer
 * gives the cards of both lists their picture, price and amount controls, and wires these to the
 * cell, which holds the amount and knows the store panel. DressProduct adds the package size and a
 * lock cover on top. BuildFilters puts a bar of checkboxes above the products, with one for each
 * kind of furniture that DisplayKinds finds in the database.
 */
#include "content/screens/computer/ComputerParts.h"
#include "game/computer/ItemLists.h"
#include "game/computer/ProductFilters.h"
#include "game/computer/StorePanel.h"
#include "game/core/StoreDatabase.h"

namespace sl {

using namespace ui;

namespace {

constexpr int kColumns = 3;
constexpr float kCardHeight = 316;
constexpr float kFilterRoom = 112;

/// What the cards of both lists have. Returns the line of small facts.
template <class Cell>
Ref<GameObject> DressOffer(Cell& cell, StorePanel& page) {
    // Cell is a template parameter because the two cell types are filled through fields of the
    // same names; a new list can use this function if its cell has them too.
    cell.storePanel = page;
    Column(cell.container, {.gap = 12, .padding = theme::kGap});
    const auto top = Row(cell.container, "Top", Grow());
    const auto showcase = Showcase(top, Width(176));
    cell.icon = Picture(showcase, "Icon", {}, Fill(4));
    cell.newIcon = Chip(showcase, "New", "pc.new", theme::kDanger, At(Anchor::TopLeft, {-8, 8}))->gameObject->Parent();

    const auto words = Column(top, "Words", Grow(), {.gap = 2});
    // The name takes the spare height, which keeps the facts and the price at the bottom of the
    // column however short it is.
    cell.itemName = Label(words, "Name", {}, theme::kPlateLabel.Aligned(Anchor::TopLeft).Wrapped(), Grow());
    const auto facts = Row(words, "Facts", Height(40), {.gap = 6, .align = Anchor::Left});
    cell.containerImage = Picture(facts, "ContainerIcon", {}, Sized(40, 40));
    cell.containerName = Label(facts, "Container", {}, theme::kPlateCaption.Left());
    const auto pack = Row(words, "Package", Height(44), {.gap = 6, .align = Anchor::Left});
    cell.unitPrice = Label(pack, "Price", {}, theme::kPlateHeading.Sized(36).Colored(theme::kGreen).Left(), Grow());

    const auto foot = Row(cell.container, "Foot", Height(theme::kControlSize), {.gap = 4});
    // The buttons pass only a step of -1 or 1. Any limit on the amount has to be kept by
    // AddAmount.
    IconButton(foot, "Less", Icon::Remove, theme::kSlate)->clicked.Subscribe(cell, [&cell] { cell.AddAmount(-1); });
    cell.amountText = Label(foot, "Amount", {}, theme::kPlateHeading, Width(56));
    IconButton(foot, "More", Icon::Add, theme::kSlate)->clicked.Subscribe(cell, [&cell] { cell.AddAmount(1); });
    cell.addBtn = PillButton(foot, "Add", {}, theme::kAction, Grow().Margin({8, 0, 0, 0}), Icon::AddCart);
    cell.addBtn->clicked.Subscribe(cell, [&cell] { cell.AddToCard(); });
    // The add button carries no caption: its label is where the total price goes.
    cell.totalPriceText = cell.addBtn->label;
    return pack;
}

void DressProduct(ProductRowCellView& cell, StorePanel& page) {
    const auto pack = DressOffer(cell, page);
    // The price on this line grows, so the carton and the number of units end up at its right end.
    Symbol(pack, "Carton", Icon::Box, theme::kMist, Sized(34, 34));
    cell.packageSize = Label(pack, "Units", {}, theme::kPlateLabel.Sized(30));

    // The product stays in view, as something to save for: only the controls are covered.
    const auto cover = Patch(cell.container, "Lock", theme::kInk.WithAlpha(0.35f), Fill());
    // Without this, touches would go through the half-clear cover to the amount and add buttons
    // below it.
    cover->blocksTouches = true;
    const auto foot = Patch(cover, "Foot", kHollow.WithAlpha(1), At(Anchor::Bottom).Wide().Height(112).Margin(8), 20);
    Row(foot, {.gap = 12, .padding = {20, 0}});
    Symbol(foot, "Icon", Icon::Lock, theme::kGold);
    Label(foot, "Text", "pc.needsLicense", theme::kPlateLabel.Colored(theme::kGold));
    // The cover holds the tint, the touch block and the notice, so switching this one object locks
    // or unlocks the whole card.
    cell.lockPanel = cover->gameObject;
}

/// The furniture that products name first: one of each kind.
std::vector<const ContainerSO*> DisplayKinds(const StoreDatabase& database) {
    std::vector<const ContainerSO*> kinds;
    // Going through the furniture and not the products keeps the database's furniture order and
    // names no entry twice. With furniture A, B, C and products that name C, A and C first, the
    // result is A, C.
    for (const ItemSO* furniture : database.allFurnituresData) {
        const bool named = std::ranges::any_of(database.allItemData, [&](const ItemSO* item) {
            const auto* product = dynamic_cast<const ProductSO*>(item);
            // Items that are not products give null and are passed over. The test for empty must
            // come before front(), which is undefined on an empty list.
            return product && !product->containerTypes.empty() && product->containerTypes.front() == furniture;
        });
        // The unchecked cast rests on the match above: this furniture is an entry of some
        // product's containerTypes.
        if (named) kinds.push_back(static_cast<const ContainerSO*>(furniture));
    }
    return kinds;
}

void BuildFilters(ProductsPanel& products, const StoreDatabase& database) {
    const auto row =
        Row(Plate(products, "Filters", At(Anchor::Top, {0, -theme::kGap}).Wide().Height(96).Margin({theme::kGap, 0})),
            {.gap = 40, .padding = {theme::kMargin, 0}, .align = Anchor::Left});
    auto& group = row->Add<ProductFilterGroup>();
    // Creates a checkbox in the bar and wires it to the group. The handlers take no arguments, so
    // a component on the toggle has to tell what it filters by.
    const auto filter = [&](std::string name, const LocalizedString& text, void (ProductFilterGroup::*handler)()) {
        const auto toggle = Checkbox(row, std::move(name), text, {}, theme::kPlateLabel);
        toggle->changed.Subscribe(group, handler);
        return toggle;
    };
    group.gridPanel = products;
    group.allToggle = filter("All", "pc.all", &ProductFilterGroup::OnAllToggle);
    group.allToggle->gameObject->Add<ProductFilterAll>();
    // OnAllToggle is already subscribed, but the group still lacks its container and recent
    // toggles. Setting the state silently keeps the handler from running on a half-filled group.
    group.allToggle->SetOnSilently(true);
    for (const ContainerSO* kind : DisplayKinds(database)) {
        // These toggles share one handler; the ProductFilterContainer added next tells them apart.
        const auto toggle = filter(kind->name, kind->containerTypeLocalized, &ProductFilterGroup::OnContainerToggle);
        toggle->gameObject->Add<ProductFilterContainer>().container = kind;
        group.containerToggles.push_back(toggle);
    }
    // Pushes the recent toggle to the far end, away from the kinds.
    Spacer(row);
    group.recentToggle = filter("Recent", "pc.recent", &ProductFilterGroup::OnRecentToggle);
    group.recentToggle->gameObject->Add<ProductFilterRecent>().productsPanel = products;
}

}  // namespace

ProductsPanel& BuildStorePage(StorePanel& page, const StoreDatabase& database) {
    auto& products = AddSmallPage<ProductsPanel>(page, "Products", Icon::Basket, "pc.products");
    products.storePanel = page;
    BuildFilters(products, database);
    // The last argument, 112 + 4 = 116, starts the list below the filter bar. The furniture page
    // has no bar and leaves it out.
    AddGridList<ProductRowCellView>(
        products, kColumns, kCardHeight, [&page](ProductRowCellView& cell) { DressProduct(cell, page); },
        kFilterRoom + 4);

    auto& furniture = AddSmallPage<FurniturePanel>(page, "Furniture", Icon::Chair, "pc.furniture");
    AddGridList<FurnitureRowCellView>(furniture, kColumns, kCardHeight, [&page](FurnitureRowCellView& cell) {
        // The returned price line is not needed, since furniture shows no package size.
        DressOffer(cell, page);
        cell.itemName->SetStyle(cell.itemName->Style().Sized(40));
        // A piece of furniture is its own kind, so its card need not name that twice.
        cell.containerName->gameObject->Parent()->SetActive(false);
    });
    BuildCart(page);
    return products;
}

}  // namespace sl
