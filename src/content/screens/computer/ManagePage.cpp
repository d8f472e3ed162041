/*
 * Builds the license, section and storage pages of the computer's management tab, then lets
 * BuildServicesPage add the last one. For each list, AddGridList gets a dresser that lays out one
 * cell and stores its labels and buttons in the cell's fields for the cell to fill later. Both
 * kinds of card end in the foot from DressOwnership, whose button the dresser wires to the cell's
 * own purchase method. The floor plan takes its colors only when the cell's loaded event tells
 * which section is shown.
 */
#include "content/level/Layout.h"
#include "content/screens/computer/ComputerParts.h"
#include "game/computer/ItemLists.h"
#include "game/computer/ManageLists.h"
#include "game/core/StoreDatabase.h"

namespace sl {

using namespace ui;

namespace {

/// The three states take turns in one place. Returns the purchase button.
Ref<Button> DressOwnership(Ownership& views, Node parent) {
    const auto place = Group(parent, "Foot", Height(theme::kControlSize));
    const auto buy = PillButton(place, "Buy", {}, theme::kAction, Wide(), Icon::Cart);
    views.purchaseBtn = buy->gameObject;
    views.price = buy->label;
    // StateLabel returns the text, so its parent is stored: switching that takes the whole strip
    // away and not just the words.
    views.owned = StateLabel(place, "Owned", Icon::CheckCircle, theme::kGreen, "pc.owned")->gameObject->Parent();
    views.requiredLevel = StateLabel(place, "Locked", Icon::Lock, theme::kGold, {});
    const auto locked = views.requiredLevel->gameObject->Parent();
    Spacer(locked);
    // The locked strip needs a price of its own, since the other one is the label of the buy
    // button and goes away with it.
    views.priceLocked = Label(locked, "Price", {}, theme::kPlateHeading.Sized(36).Colored(theme::kMist));
    return buy;
}

Ref<LicenseIconGrid> IconGrid(Node showcase, int slots) {
    const auto row = Row(showcase, "Products", Fill(8), {.gap = -12});
    auto& grid = row->Add<LicenseIconGrid>();
    while (slots-- > 0) grid.pos.push_back(Picture(row, "Icon", {}, Grow()));
    // DressLicense puts four of these rows, for 4 to 7 icons, into one showcase. They would lie
    // over each other, so each starts hidden until one is chosen.
    row->SetActive(false);
    return grid;
}

void DressLicense(LicenseRowCellView& cell) {
    Column(cell.container, {.gap = 12, .padding = theme::kGap});
    const auto head = Row(cell.container, "Head", Height(64));
    Medallion(head, "Icon", Icon::License, theme::kAction, Sized(64, 64));
    cell.licenseName = Label(head, "Name", Plain("{0}"), theme::kPlateHeading.Left(), Grow());
    const auto showcase = Showcase(cell.container, Grow());
    cell.grid4 = IconGrid(showcase, 4);
    cell.grid5 = IconGrid(showcase, 5);
    cell.grid6 = IconGrid(showcase, 6);
    cell.grid7 = IconGrid(showcase, 7);
    DressOwnership(cell, cell.container)->clicked.Subscribe(cell, &LicenseRowCellView::PurchaseLicense);
}

Ref<Image> PlanRoom(Node plan, const layout::Room& room, Color color) {
    // The plan spans from the stock room's west edge to the shop's east edge, and over the shop's
    // depth from south to north.
    const Vec2 corner(layout::kStockRoom.west, layout::kShop.south);
    const Vec2 size = Vec2(layout::kShop.east, layout::kShop.north) - corner;
    // World positions become fractions of the plan. If it ran from x = -10 to 30, a room from 0 to
    // 10 would reach from 0.25 to 0.5 of the width. A room beyond the span would get fractions
    // below 0 or above 1 and stick out.
    const Vec2 from = (Vec2(room.west, room.south) - corner) / size, to = (Vec2(room.east, room.north) - corner) / size;
    return Patch(plan, "Room", color, RectPlace().Between(from, to).Margin(3), 8);
}

/// The building from above, with the cell's section marked.
void DressFloorPlan(GrowthRowCellView& cell, Node showcase, const StoreDatabase& database) {
    const auto plan = Group(showcase, "Plan", Sized(308, 200));
    Symbol(PlanRoom(plan, layout::kStarterRoom, theme::kBrand), "Icon", Icon::Store);
    const auto mark = [&](const std::vector<SectionSO*>& sections, std::span<const layout::Room> rooms) {
        // Sections and rooms are paired by index alone, so the database lists must keep the order
        // of the layout's rooms. Surplus entries on either side are left off the plan.
        for (size_t i = 0; i < std::min(sections.size(), rooms.size()); ++i) {
            Image& patch = *PlanRoom(plan, rooms[i], kWhite);
            Image& plus = *Symbol(patch, "Icon", Icon::Add, theme::kInk, Sized(36, 36));
            // The section pointer is copied for each patch, while the database is held by
            // reference and must outlive the cell. The colors are set anew on each load, so a cell
            // that gets another section shows no stale marks.
            cell.loaded.Subscribe(patch, [&patch, &plus, &database, section = sections[i]](const SectionSO& shown) {
                const bool owned = database.Owns(section);
                // The shown section wins over ownership. With sections 0 and 1 owned and 2 shown
                // but not owned, 0 and 1 get the brand color, 2 the action color with a plus, and
                // 3 plain sand.
                patch.SetColor(section == &shown ? theme::kAction : owned ? theme::kBrand : theme::kSand.Shaded(0.9f));
                plus.SetIcon(section != &shown ? Icon::None : owned ? Icon::Check : Icon::Add);
            });
        }
    };
    mark(database.allSections, layout::kSections);
    mark(database.allStorageSections, layout::kStorageSections);
}

void DressSection(GrowthRowCellView& cell, const StoreDatabase& database) {
    Column(cell.container, {.gap = 12, .padding = theme::kGap});
    const auto top = Row(cell.container, "Top", Grow(), {.gap = 20});
    DressFloorPlan(cell, Showcase(top, Width(332)), database);
    const auto words = Column(top, "Words", Grow(), {.gap = 4, .align = Anchor::Left});
    cell.sectionName = Label(words, "Name", {}, theme::kPlateHeading.Left());
    cell.description = Label(words, "Text", {}, theme::kPlateCaption.Aligned(Anchor::TopLeft).Wrapped(), Grow());
    const auto needs = Patch(words, "Needs", kHollow, Fit().Height(48), BoxStyle::kRound);
    cell.requiredSection = Label(needs, "Text", {}, theme::kPlateLabel.Sized(28), Wide().Margin({16, 0}));
    // Without a required section there is nothing to name, so the plate behind the text is
    // switched off.
    cell.loaded.Subscribe(*needs, [needs](const SectionSO& shown) { needs->SetEnabled(shown.requiredSection); });
    DressOwnership(cell, cell.container)->clicked.Subscribe(cell, &GrowthRowCellView::PurchaseSection);
}

}  // namespace

void BuildManagePage(TabPanel& page, ProductsPanel& products, const StoreDatabase& database) {
    auto& licenses = AddSmallPage<LicensePanel>(page, "Licenses", Icon::License, "pc.licenses");
    // The license panel works with the products panel, which therefore has to exist before this
    // page is built.
    licenses.productsPanel = products;
    AddGridList<LicenseRowCellView>(licenses, 2, 376, DressLicense);

    const auto dress = [&database](GrowthRowCellView& cell) { DressSection(cell, database); };
    AddGridList<GrowthRowCellView>(AddSmallPage<GrowthPanel>(page, "Sections", Icon::Expand, "pc.sections"), 2, 368,
                                   dress);
    // Storage sections use the same cell type and dresser as shop sections; only the panel
    // differs.
    AddGridList<GrowthRowCellView>(AddSmallPage<StoragePanel>(page, "Storage", Icon::Warehouse, "pc.storage"), 2, 368,
                                   dress);
    BuildServicesPage(page);
}

}  // namespace sl
