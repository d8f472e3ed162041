/*
 * Builds the full-screen computer: a bar of main tabs on top, a desk of pages below it, and the
 * HUD shortcuts that open it. AddPage makes a tab, its rail and its page together and links them,
 * after which the page's own builder fills the page and adds second-level tabs to the rail. The
 * tab, showcase and state label helpers are shared with those builders. Pages and rails start
 * hidden, and so does the whole computer.
 */
#include "content/screens/ComputerScreen.h"

#include "content/screens/computer/ComputerParts.h"
#include "game/computer/BankPanel.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/InfoBar.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/world/StoreProperties.h"

namespace sl {

using namespace ui;

namespace {

// Made up of 20 above the tabs, 104 for the tabs and 20 below them. The desk starts at this
// height, so a change to the tabs has to be carried over here.
constexpr float kBarHeight = 144;
/// The cash, which the HUD shows over the bar, and the close button.
constexpr float kBarRightRoom = 712;
constexpr Color kDesktop = Color::Hex(0x14907F);

/// The marker and the icon of a tab, whose words are for the caller to add to the box that is returned.
Ref<GameObject> DressTab(TabButton& tab, Icon icon, float iconSize, Color marker, Vec3 markerAway) {
    const auto face = Group(tab, "Face", Fill());
    const auto lit = Group(face, "Marker", Fill());
    lit->Add<Image>(marker, BoxStyle{.radius = 28, .gradient = Gloss(marker), .lip = 6, .lipShade = 0.6f});
    tab.selectedImg = lit->Add<CanvasGroup>();
    // The marker starts as on a tab that is not selected: clear, and already standing at
    // selectedHidePos. The two settings of markerAway have to agree, or the marker would begin
    // from another place than the one it hides in.
    tab.selectedImg->SetAlpha(0);
    tab.selectedHidePos = markerAway;
    lit->transform->SetLocalPosition(markerAway);
    tab.icon = Symbol(face, "Icon", icon, kWhite, Sized(iconSize, iconSize))->transform;
    tab.iconSelectedPos = kUp * 3.f;
    return face;
}

/// Makes the tab "<name>Tab", its page and the page's rail.
template <class Panel>
Panel& AddPage(PCScreenManager& screen, Node bar, Node desk, const std::string& name, Icon icon,
               const LocalizedString& text, Ref<TabBtn>* keep = nullptr) {
    auto& tab = Patch(bar, name + "Tab", kWhite.WithAlpha(0.07f), Grow(), 28)->gameObject->Add<TabBtn>();
    // A negative distance up means that the marker hides 24 units below its place. The tabs on the
    // rail use 24 to the left in the same way.
    const auto face = Row(DressTab(tab, icon, 52, theme::kBrand, kUp * -24.f), {.gap = 10, .padding = {12, 4, 12, 0}});
    Label(face, "Label", text, theme::kPlateHeading.Sized(36));
    Tappable(tab)->clicked.Subscribe(tab, &TabBtn::OnClick);

    const auto rail =
        Column(desk, name + "Tabs", At(Anchor::TopLeft, {theme::kMargin, -theme::kGap}).Width(208), {.gap = 10});
    Panel& page = Group(desk, name, Fill())->template Add<Panel>();
    // AddSmallTab puts its tabs under tabBar, so this has to be set before the page's builder
    // runs.
    page.tabBar = rail;
    // The rail is a sibling of the page and not a child, so hiding the page does not hide it; each
    // is switched off by itself.
    rail->SetActive(false);
    page.gameObject->SetActive(false);
    tab.screenManager = screen;
    tab.tabPanel = page;
    // Store, Decor and Bank hand in a place to keep their tab, so that the screen can refer to it
    // directly. Manage hands in none, and the null is skipped.
    if (keep) *keep = tab;
    return page;
}

void BindShortcuts(UIManager& hud) {
    // One ShopBtn, on the shop button's own object, serves all three shortcuts.
    auto& shop = hud.shopBtn->gameObject->Add<ShopBtn>();
    hud.shopBtn->clicked.Subscribe(shop, &ShopBtn::OpenPC);
    // The energy is out of the way while the computer is open, so its plate can be the shortcut to the bank.
    Tappable(hud.infoBar->energyBox)->clicked.Subscribe(shop, [&hud, &shop] {
        // The plate is a control of its own and does not follow the shop button's state, so it has
        // to ask: with that button disabled or the overlay closed, a tap does nothing.
        if (hud.shopBtn->Interactable() && hud.overlay->IsOpen()) shop.OpenPCBank();
    });
    hud.decorBtn->clicked.Subscribe(shop, &ShopBtn::OpenPCDecor);
}

}  // namespace

TabBtnHorizontal& AddSmallTab(TabPanel& page, std::string name, Icon icon, const LocalizedString& text) {
    const auto box = Patch(page.tabBar, std::move(name), theme::kInk.WithAlpha(0.3f), Height(124), 28);
    auto& tab = box->gameObject->Add<TabBtnHorizontal>();
    const auto face = Column(DressTab(tab, icon, 56, theme::kInk, kRight * -24.f), {.gap = 2, .padding = {6, 6, 6, 0}});
    Label(face, "Label", text, theme::kPlateLabel.Sized(30));
    Tappable(tab)->clicked.Subscribe(tab, &TabBtnHorizontal::OnClick);
    tab.tabPanel = page;
    // Set only while empty, so the first call wins: on the decor page that is Floors.
    if (!page.selectingTabSmall) page.selectingTabSmall = tab;
    return tab;
}

Ref<GameObject> Showcase(Node parent, const RectPlace& place) {
    return Group(parent, "Showcase", place)->Add<Image>(theme::kPaper, BoxStyle{18, {1.05f, 0.9f}}).gameObject;
}

Ref<Text> StateLabel(Node parent, std::string name, Icon icon, Color color, const LocalizedString& text) {
    const auto pill = Row(Patch(parent, std::move(name), kHollow, Wide().Height(theme::kControlSize), 32),
                          {.gap = 12, .padding = {20, 0}});
    Symbol(pill, "Icon", icon, color);
    return Label(pill, "Text", text, theme::kPlateHeading.Sized(36).Colored(color));
}

// The HUD has to be built before this, since the shortcuts are tied to its shop button, decor
// button and energy plate. The store database and the store properties must be in `refs` as well.
void BuildComputer(GameObject& root, SceneReferences& refs) {
    const auto box = Group(ScreenCanvas(root, "ComputerCanvas", order::kComputer), "Computer", Fill());
    auto& screen = box->Add<PCScreenManager>();
    PopsIn(box, 1.06f);
    box->Add<Modal>(kFullScreen);
    box->SetActive(false);
    Scrim(box, kDesktop)->SetStyle({.gradient = {1, 0.62f}});
    const auto desk = Group(box, "Pages", Fill({0, 0, 0, kBarHeight}));

    // It runs on past the safe area to the edges of the screen.
    Patch(box, "Bar", theme::kInk.Shaded(0.7f),
          At(Anchor::Top, {0, 200}).Wide().Height(kBarHeight + 200).Margin({-400, 0}), 0);
    const auto bar =
        Row(box, "Tabs", At(Anchor::TopLeft).Wide().Height(104).Margin({theme::kMargin, 0, kBarRightRoom, 20}),
            {.gap = 12});
    IconButton(box, "Close", Icon::Close, theme::kDanger, At(Anchor::TopRight, Vec2(-theme::kMargin)))
        ->clicked.Subscribe(screen, &PCScreenManager::Close);

    const StoreDatabase& database = *refs.storeDatabase;
    // The store comes first, because the manage page needs the product list that it returns. The
    // order of these calls is also the order of the tabs in the bar.
    ProductsPanel& products = BuildStorePage(
        AddPage<StorePanel>(screen, bar, desk, "Store", Icon::Cart, "pc.store", &screen.selectingTab), database);
    BuildManagePage(AddPage<TabPanel>(screen, bar, desk, "Manage", Icon::Store, "pc.manage"), products, database);
    BuildDecorPage(AddPage<TabPanel>(screen, bar, desk, "Decor", Icon::Palette, "pc.decor", &screen.decorTab),
                   database);
    BuildBankPage(AddPage<BankPanel>(screen, bar, desk, "Bank", Icon::Bank, "pc.bank", &screen.bankTab));

    // This keeps the address of the item in the database, so the database must outlive the store
    // properties' use of it.
    refs.storeProperties->pcData = &database.GetItem("Computer");
    refs.uiManager->pcPanel = screen;
    BindShortcuts(*refs.uiManager);
}

}  // namespace sl
