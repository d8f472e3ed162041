/*
 * Builds the store page's cart: the button that opens it, the drawer that slides in with the order
 * lines, and the checkout below them. The parts are stored in the StorePanel, which also receives
 * the clicks, so no state is kept here. Order lines are not built with the drawer; the page gets a
 * template for them, and each line sends its own clicks to its OrderUI. The drawer stays hidden
 * until it is opened.
 */
#include "content/screens/computer/ComputerParts.h"
#include "game/computer/StorePanel.h"
#include "game/hud/effects/Entrances.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kDrawerWidth = 1240;

// Turns an empty object into one order line. The texts and the picture are left blank and handed
// to the OrderUI, which has to fill them in.
void CartLine(GameObject& object) {
    object.Add<Rect>(Height(128));
    Card(object, "Card", Fill());
    Row(object, {.gap = 12, .padding = {12, 8, 16, 8}});
    auto& line = object.Add<OrderUI>();
    line.itemImage = Picture(object, "Icon", {}, Sized(112, 112));
    const auto words = Column(object, "Words", Grow(), {.gap = 0});
    line.productName = Label(words, "Name", {}, theme::kLabel.Left());
    const auto each = Row(words, "Each", {}, {.gap = 8, .align = Anchor::Left});
    line.unitPrice = Label(each, "Price", {}, theme::kCaption);
    Label(each, "Text", "pc.each", theme::kCaption);
    // Less and More share AddAmount, with -1 and +1. No lower limit is checked here, so what
    // happens below one piece is up to OrderUI.
    IconButton(object, "Less", Icon::Remove, theme::kSlate)->clicked.Subscribe(line, [&line] { line.AddAmount(-1); });
    line.unitCount = Label(object, "Amount", {}, theme::kHeading, Width(64));
    IconButton(object, "More", Icon::Add, theme::kSlate)->clicked.Subscribe(line, [&line] { line.AddAmount(1); });
    line.totalPrice = Label(object, "Total", {}, theme::kHeading.Sized(36).Right(), Width(184).Margin({0, 0, 8, 0}));
    IconButton(object, "Delete", Icon::Delete, theme::kDanger)->clicked.Subscribe(line, &OrderUI::DeleteOrder);
}

void BuildCartButton(StorePanel& page) {
    // The button starts one margin from the left and is narrower than the rail by that margin, so
    // its right edge falls on the edge of the rail.
    const auto button =
        BlankButton(page, "Cart", theme::kAction,
                    At(Anchor::BottomLeft, Vec2(theme::kMargin)).Size(kRailWidth - theme::kMargin, 208), 32);
    button->clicked.Subscribe(page, &StorePanel::OpenCart);
    page.cartBtn = button->gameObject;
    Column(button->face, {.gap = 0, .padding = {8, 12, 8, 4}});
    Symbol(button->face, "Icon", Icon::Cart, theme::kInk, Sized(88, 88));
    Label(button->face, "Label", "pc.cart", theme::kLabel.Sized(30));
    page.totalPriceText = Label(button->face, "Total", {}, theme::kHeading);
    page.totalPackage = Badge(button, "Count");
}

// The labels for count, total and discount start empty and belong to the page from here on. The
// objects of Clear and Buy are stored too, so the page can reach the whole buttons and not only
// their clicks.
void BuildCheckout(Node drawer, StorePanel& page) {
    const auto sum = Row(drawer, "Sum", Height(72).Margin({theme::kGap, 0}), {.gap = 12});
    Symbol(sum, "Carton", Icon::Box, theme::kMuted);
    page.cartCount = Label(sum, "Count", {}, theme::kHeading);
    Spacer(sum);
    Label(sum, "Label", "pc.total", theme::kLabel.Colored(theme::kMuted));
    page.cartTotal = Label(sum, "Total", {}, theme::kTitle);

    const auto actions = Row(drawer, "Actions", Height(112).Margin({theme::kGap, 0}));
    const auto clear = PillButton(actions, "Clear", "pc.clear", theme::kSlate, Height(112), Icon::Delete);
    clear->clicked.Subscribe(page, &StorePanel::Clear);
    page.clearBtn = clear->gameObject;
    const auto voucher = PillButton(actions, "Voucher", "pc.voucher", theme::kEnergy, Grow(1.2f).Height(112), Icon::Ad);
    voucher->clicked.Subscribe(page, &StorePanel::BuyWithVoucher);
    page.voucherText = Chip(voucher->face, "Discount", {}, theme::kAction);
    const auto buy = PillButton(actions, "Buy", "pc.buy", theme::kAction, Grow().Height(112), Icon::Check);
    buy->clicked.Subscribe(page, &StorePanel::Buy);
    page.buyBtn = buy->gameObject;
}

}  // namespace

void BuildCart(StorePanel& page) {
    // Repeated values hold several places: if each of the seven entries is equally likely, 10 and
    // 15 come up two times in seven, and 5, 20 and 25 once.
    page.vouchers = {5, 10, 10, 15, 15, 20, 25};
    // Only stored here, not called.
    page.cartLineTemplate = CartLine;
    BuildCartButton(page);

    const auto popUp = Group(page, "CartPanel", Fill());
    page.cart = popUp->Add<UIAppearFromRight>();
    page.cart->deltaX = 160;
    // The panel is built in full but starts hidden, so its fields are valid before the cart is
    // first opened.
    popUp->SetActive(false);
    // Wider than the screen, since it slides.
    const auto shade = Patch(popUp, "Outside", theme::kScrim, Fill({-600, -400, -600, 0}), 0);
    // A tap beside the drawer closes the cart by the same call as the Back button.
    shade->gameObject->Add<PointerArea>().clicked.Subscribe(page, &StorePanel::CloseCart);

    const auto drawer = Column(
        Card(popUp, "Drawer", At(Anchor::Right).Tall().Width(kDrawerWidth).Margin(theme::kMargin), theme::kPaper),
        {.gap = 8, .padding = {8, 24, 8, 16}});
    const auto head = Row(drawer, "Head", Height(theme::kControlSize).Margin({theme::kGap, 0}));
    Medallion(head, "Icon", Icon::Cart, theme::kAction);
    Label(head, "Title", "pc.cart", theme::kTitle.Left(), Grow());
    const auto back = IconButton(head, "Back", Icon::ChevronRight, theme::kSlate);
    back->clicked.Subscribe(page, &StorePanel::CloseCart);
    page.backBtn = back->gameObject;

    const auto list = ScrollList(drawer, "Lines", Grow());
    // New lines belong under the scrolling content. The empty notice hangs on the list itself
    // instead, so removing all the lines does not remove the notice.
    page.cartItemBox = list->content->gameObject;
    page.emptyNotice = Column(list, "Empty", Fill());
    Symbol(page.emptyNotice, "Icon", Icon::Basket, theme::kSand, Sized(180, 180));
    Label(page.emptyNotice, "Text", "pc.emptyCart", theme::kBody.Colored(theme::kMuted));
    Divider(drawer);
    // The checkout stands below the list and not in it. The list grows into the height that is
    // left, so the total and the buttons stay in view however many lines there are.
    BuildCheckout(drawer, page);
}

}  // namespace sl
