/*
 * Builds the decor page: six lists of cards, one for each kind of decor, and a single preview
 * carousel that all of them share. List cards and the carousel's side card are the same kind of
 * cell with the same foot, so buying, watching and applying go through the same methods in both.
 * Cards are not built at once; each list gets a function that dresses its cells when rows are
 * made. The tab for signs is covered by a lock tied to the first section.
 */
#include "content/screens/computer/ComputerParts.h"
#include "game/computer/DecorLists.h"
#include "game/computer/DecorPreviewPanel.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/effects/Entrances.h"

namespace sl {

using namespace ui;

namespace {

constexpr int kColumns = 3;
constexpr float kCardHeight = 396;

/// The five states take turns in one place.
void DressFoot(DecorRowCellView& cell, Node parent) {
    // Buy, Watch, Apply, Applied and Locked lie on top of each other in this group. None is
    // switched off here, so the cell has to choose the one to show.
    const auto foot = Group(parent, "Foot", Height(theme::kControlSize));
    const auto action = [&](const char* name, const LocalizedString& text, Color color, Icon icon, auto press) {
        const auto button = PillButton(foot, name, text, color, Wide(), icon);
        button->clicked.Subscribe(cell, press);
        return button;
    };
    const auto buy = action("Buy", {}, theme::kAction, Icon::Cart, &DecorRowCellView::PurchaseDecor);
    // The buy button has no words of its own: its label is the price, which the cell writes.
    cell.price = buy->label;
    cell.purchaseBtn = buy->gameObject;
    cell.purchaseBtnRW =
        action("Watch", "decor.watch", theme::kEnergy, Icon::Ad, &DecorRowCellView::PurchaseDecorRW)->gameObject;
    cell.applyBtn =
        action("Apply", "decor.apply", theme::kBrand, Icon::Paint, &DecorRowCellView::ApplyDecor)->gameObject;
    // StateLabel returns the text, so the step to its parent gets the whole pill, which can then
    // be shown or hidden as one.
    cell.applied = StateLabel(foot, "Applied", Icon::CheckCircle, theme::kGreen, "decor.applied")->gameObject->Parent();
    // Here the text itself is kept, because the level needed has to be written into it. The pill
    // around it is its parent.
    cell.requiredLevel = StateLabel(foot, "Locked", Icon::Lock, theme::kGold, {});
}

/// The square icon of something wide and low is mostly clear, and may reach `overhang` beyond its showcase.
void DressCard(DecorRowCellView& cell, float overhang) {
    Column(cell.container, {.gap = 8, .padding = theme::kGap});
    const auto showcase = Showcase(cell.container, Grow());
    // A negative inset lets the picture stick out above and below: with an overhang of 70 it is
    // 140 taller than the showcase, while the width stays the same.
    cell.decorImage = Picture(showcase, "Icon", {}, Fill({0, -overhang}));
    const auto preview = IconButton(showcase, "Preview", Icon::Eye, theme::kSlate, At(Anchor::TopRight, {-4, -4}));
    preview->clicked.Subscribe(cell, &DecorRowCellView::ShowDecorPreview);
    cell.previewBtn = preview->gameObject;
    cell.decorName = Label(cell.container, "Name", {}, theme::kPlateLabel, Height(44));
    DressFoot(cell, cell.container);
}

void BuildCarousel(DecorPreviewPanel& carousel) {
    const auto row = Row(Card(carousel, "Window", Fill(), theme::kInk), {.gap = 24, .padding = 24});
    const auto stage = Showcase(row, Grow());
    // Two nested groups, turning about the lower left and the lower right corner. The picture
    // hangs in the inner one, so it follows a turn of either.
    const auto left = Group(stage, "SwingLeft", Fill(16).Pivot(Anchor::BottomLeft));
    const auto right = Group(left, "SwingRight", Fill().Pivot(Anchor::BottomRight));
    carousel.effectAnchorLeft = left->transform;
    carousel.effectAnchorRight = right->transform;
    carousel.decorPreviewImage = Picture(right, "Picture", {}, Fill());
    IconButton(stage, "Previous", Icon::ChevronLeft, theme::kBrand, At(Anchor::Left, {20, 0}))
        ->clicked.Subscribe(carousel, &DecorPreviewPanel::OnPrev);
    IconButton(stage, "Next", Icon::ChevronRight, theme::kBrand, At(Anchor::Right, {-20, 0}))
        ->clicked.Subscribe(carousel, &DecorPreviewPanel::OnNext);

    const auto side = Column(row, "Side", Width(440));
    const auto head = Row(side, "Head", Height(theme::kControlSize));
    carousel.countText = Label(head, "Count", {}, theme::kPlateHeading.Left().Colored(theme::kMist), Grow());
    IconButton(head, "Back", Icon::Close, theme::kSlate)->clicked.Subscribe(carousel, &DecorPreviewPanel::Close);

    // The side card is a full cell with a foot of its own, marked as a preview, so the decor shown
    // can be bought or applied without going back to the list. Unlike a list card it has no
    // preview button.
    auto& cell = side->Add<DecorRowCellView>();
    cell.isPreview = true;
    cell.container = Column(side, "Card", Grow());
    cell.decorImage = Picture(cell.container, "Icon", {}, Grow());
    cell.decorName = Label(cell.container, "Name", {}, theme::kPlateTitle.Sized(48).Wrapped(), Height(132));
    DressFoot(cell, cell.container);
    carousel.decorRowCellView = cell;
}

void LockUntilFirstSection(GameObject& tab, const StoreDatabase& database) {
    // Without sections there is nothing to wait for, and front() on an empty list would be
    // undefined. The tab is then left without a lock.
    if (database.allSections.empty()) return;
    const SectionSO& section = *database.allSections.front();
    const auto cover = Patch(tab, "SignLock", theme::kInk.Shaded(0.8f), Fill(), 28);
    const LocalizedString title = LocalizedString("growthTitle").With(section.sectionName);
    // The cover fills the tab and has its own click, which shows what is required instead of
    // opening the page. The title is captured by value, as the local one is gone by then.
    Tappable(cover)->clicked.Subscribe(
        *cover, [title] { ShowWarning(Plain("{0} {1}").With(LocalizedString("require"), title)); });
    const auto face = Column(cover, {.gap = 2, .padding = 6});
    Symbol(face, "Icon", Icon::Lock, theme::kGold);
    Label(face, "Needs", title, theme::kPlateCaption);
    // Keeps a pointer to the section, which stays in the database's hands.
    face->Add<SignPanelLocker>().section1Data = &section;
}

}  // namespace

void BuildDecorPage(TabPanel& page, const StoreDatabase& database) {
    // The entries of a braced list are evaluated from left to right, so this order is also the
    // order of the tabs on the rail.
    DecorSmallPanel* const lists[] = {
        &AddSmallPage<FloorPanel>(page, "Floors", Icon::Grid, "decor.floors"),
        &AddSmallPage<WallPanel>(page, "Walls", Icon::Paint, "decor.walls"),
        &AddSmallPage<ShelvesPanel>(page, "Shelves", Icon::List, "decor.shelves"),
        &AddSmallPage<UniformPanel>(page, "Uniforms", Icon::Shirt, "decor.uniforms"),
        &AddSmallPage<CashierTablePanel>(page, "Checkouts", Icon::Register, "decor.checkouts"),
        &AddSmallPage<SignPanel>(page, "Signs", Icon::Store, "decor.signs"),
    };
    // The last child of the rail is the tab added last, which is Signs. The call has to follow the
    // list directly, and Signs has to stay at its end, or the lock lands on another tab.
    LockUntilFirstSection(*page.tabBar->Children().back(), database);

    // The left inset is the rail's width plus 12, so the rail stays uncovered while the carousel
    // is open.
    const auto box = Group(page, "Carousel", Fill({kRailWidth + 12, 12, 20, 12}));
    box->SetActive(false);
    box->Add<UIAppearFromRight>().deltaX = 120;
    auto& carousel = box->Add<DecorPreviewPanel>();
    BuildCarousel(carousel);
    for (DecorSmallPanel* list : lists) {
        list->decorPreviewPanel = carousel;
        // Signs get 70, floors 16 and the other four lists 0.
        const float overhang = dynamic_cast<SignPanel*>(list) ? 70 : dynamic_cast<FloorPanel*>(list) ? 16 : 0;
        // The list keeps a copy of this function and calls it whenever it builds a row, after the
        // loop has ended, so the overhang is captured by value.
        AddGridList<DecorRowCellView>(*list, kColumns, kCardHeight,
                                      [overhang](DecorRowCellView& cell) { DressCard(cell, overhang); });
    }
}

}  // namespace sl
