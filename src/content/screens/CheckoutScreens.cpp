/*
 * Builds the two sides of a checkout: the till's display in the world and the boards on which the
 * player enters change or a card total. The display is a world-space canvas whose pages fill the
 * same area, with their labels and panels stored in TillScreen. The boards start hidden, send
 * their button clicks to CashBoard or CreditCardBoard, and are collected in CashierTab. Nothing
 * here computes sums; the builders lay out controls and connect them.
 */
#include "content/screens/CheckoutScreens.h"

#include "content/models/MoneyModels.h"
#include "content/screens/kit/NumberPad.h"
#include "engine/ui/Canvas.h"
#include "game/customers/CashierTab.h"
#include "game/customers/TillScreen.h"

namespace sl {
namespace {

using namespace ui;

// One canvas unit is a millimetre. The same factor divides the size and scales the canvas, so a
// display 0.4 m wide has 400 units to lay out and still measures 0.4 m.
constexpr float kMetresPerUnit = 0.001f;
constexpr Color kDisplay = Color::Hex(0x0F1720);
// Less the padding of 14 on both sides, this leaves 572. Three bills of 180 with two gaps of 10
// take 560, and so do five coins of 104 with four gaps, so a wider button or gap needs a wider
// board.
constexpr float kBoardWidth = 600;
/// Low enough for the card board to fit between a banner and the shortcuts.
constexpr float kBoardLift = 10;
constexpr Flow kKeys{.gap = 10};

/// A name on the left and a sum on the right.
Ref<Text> Figure(Node panel, std::string name, const LocalizedString& text, Color color = kWhite, Color band = kClear) {
    // The band is clear unless the caller wants the row to stand out, as the change row does. The
    // amount starts empty and is returned for the screen to fill.
    auto row = Row(Patch(panel, std::move(name), band, Wide().Height(74), 14), {.gap = 8, .padding = {14, 0}});
    Label(row, "Name", text, theme::kPlateLabel.Sized(42, 30).Left().Colored(theme::kMist), Grow());
    return Label(row, "Amount", {}, theme::kPlateTitle.Sized(54).Right().Colored(color));
}

/// A caption over one large sum.
Ref<Text> Total(Node panel, Icon icon, const LocalizedString& text, Color color) {
    auto caption = Row(panel, "Caption", Fit(), {.gap = 12});
    Symbol(caption, "Icon", icon, color, Sized(56, 56));
    Label(caption, "Name", text, theme::kPlateLabel.Sized(46).Colored(theme::kMist));
    return Label(panel, "Amount", {}, theme::kPlateTitle.Sized(112, 50).Colored(color), Wide().Height(140));
}

// Both boards share this corner and start hidden, so they would overlap if shown together.
Ref<GameObject> Board(GameObject& slot, std::string name) {
    auto board = Column(Card(slot, std::move(name),
                             At(Anchor::BottomRight, {-theme::kMargin, kBoardLift}).Width(kBoardWidth), theme::kPaper),
                        {.gap = 8, .padding = 14});
    board->SetActive(false);
    return board;
}

void MoneyButton(Node row, CashBoard& board, int index) {
    // Relies on kDenominations listing its bills before its coins, with MoneySprite using the same
    // index.
    const bool bill = index < kBillKinds;
    const float value = kDenominations[index];
    // Coins are named in hundredths, so 0.25 becomes Coin25. Rounding keeps a product that lands
    // just under a whole number from losing one.
    const std::string name = bill ? fmt::format("Bill{}", value) : fmt::format("Coin{}", std::lround(value * 100));
    // A coin's corner radius of 52 is half its side of 104, which makes the button a circle.
    auto button = BlankButton(row, name, theme::kSand, Sized(bill ? 180 : 104, 104), bill ? 14 : 52);
    Picture(button->face, "Picture", MoneySprite(index), Fill(bill ? 5 : 2), bill ? kBillAspect : 1);
    // The value is captured by copy because the local ends with this call, while the board is
    // captured by reference.
    button->clicked.Subscribe(board, [&board, value] { board.AddMoney(value); });
}

CashBoard& BuildCashBoard(GameObject& slot) {
    auto body = Board(slot, "CashBoard");
    auto heading = Row(body, "Heading", Wide().Height(52), {.gap = 12});
    Symbol(heading, "Icon", Icon::Cash, theme::kBrandText);
    Label(heading, "Title", "checkout.giveChange", theme::kHeading.Colored(theme::kBrandText));
    auto& board = body->Add<CashBoard>();
    int index = 0;
    // Ten kinds of money in three rows: index runs on across them, giving 0 to 1, 2 to 4 and 5 to
    // 9. The counts must add up to no more than the entries in kDenominations.
    for (const int count : {2, 3, 5}) {
        auto row = Row(body, "Money", Wide().Height(RectPlace::kFit), kKeys);
        // The end is worked out once, before index moves.
        for (const int end = index + count; index < end; ++index) MoneyButton(row, board, index);
    }
    Divider(body);
    auto actions = Row(body, "Actions", Wide().Height(RectPlace::kFit));
    // Kept by the board, unlike the other buttons, which are just subscribed.
    board.undo = IconButton(actions, "Undo", Icon::Undo, theme::kSlate);
    board.undo->clicked.Subscribe(board, &CashBoard::Undo);
    IconButton(actions, "Reset", Icon::Delete, theme::kDanger)->clicked.Subscribe(board, &CashBoard::ResetValue);
    PillButton(actions, "OK", "dialog.ok", theme::kAction, Grow(), Icon::Check)
        ->clicked.Subscribe(board, &CashBoard::OK);
    return board;
}

CreditCardBoard& BuildCardBoard(GameObject& slot) {
    auto body = Board(slot, "CardBoard");
    auto& board = body->Add<CreditCardBoard>();
    // The pad sends digits, deletions and confirmation to the board and returns the text that
    // shows the entry. The prompt below is placed beside that text, in its parent.
    board.price = NumberPad(body, {board, &CreditCardBoard::AddValue}, {board, &CreditCardBoard::DeleteDigit},
                            {board, &CreditCardBoard::OK});
    // Above a banner, there is no room for a heading.
    Label(board.price->gameObject->Parent(), "Prompt", "checkout.enterTotal", theme::kPlateCaption,
          At(Anchor::Left, {24, 0}));
    return board;
}

}  // namespace

TillScreen& BuildTillScreen(GameObject& object, Vec2 metres) {
    object.Add<Canvas>(WorldSpace{.size = metres / kMetresPerUnit, .metresPerUnit = kMetresPerUnit, .drawDistance = 7});
    auto& screen = object.Add<TillScreen>();
    const auto page = [](Node parent, std::string name) {
        return Column(parent, std::move(name), Fill(10), {.gap = 6});
    };
    Patch(object, "Glass", kDisplay, Fill(), 0);

    // Holds two pages over the same area, one for an idle till and one for a running total.
    // Showing both would draw one over the other.
    screen.waitingPanel = Group(object, "Waiting", Fill());
    screen.waitingText = page(screen.waitingPanel, "Idle");
    Medallion(screen.waitingText, "Icon", Icon::Basket, theme::kBrand, Sized(130, 130));
    Label(screen.waitingText, "Text", "checkout.waiting", theme::kPlateHeading.Sized(48).Wrapped(), Wide().Height(130));
    screen.totalWaitingText = page(screen.waitingPanel, "Total");
    screen.totalWaiting = Total(screen.totalWaitingText, Icon::Receipt, "checkout.total", theme::kGreen);

    screen.cashPanel = page(object, "Cash");
    screen.receive = Figure(screen.cashPanel, "Received", "checkout.received");
    screen.totalCash = Figure(screen.cashPanel, "Total", "checkout.total");
    screen.change = Figure(screen.cashPanel, "Change", "checkout.change", theme::kGold, Color::Hex(0x24384C));
    // Starts white by Figure's default. The two colours below are passed to the screen for it to
    // use.
    screen.give = Figure(screen.cashPanel, "Given", "checkout.given");
    screen.tooLittle = Color::Hex(0xFF6B62);
    screen.enough = theme::kGreen;

    // The cash and card pages also cover the whole display, and none of the pages is hidden here.
    screen.cardPanel = page(object, "Card");
    screen.totalCard = Total(screen.cardPanel, Icon::Card, "checkout.byCard", theme::kCyan);
    return screen;
}

CashierTab& BuildCashierTab(GameObject& slot) {
    auto& tab = slot.Add<CashierTab>();
    tab.cash = BuildCashBoard(slot);
    tab.card = BuildCardBoard(slot);
    return tab;
}

}  // namespace sl
