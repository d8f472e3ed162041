/*
 * Builds the pages that offer a single deal per card: the hired services and the bank's rewards
 * for watching ads. OfferCard lays out what the cards share and returns an empty foot, which the
 * caller fills with its button and other states. A service card hands its button and labels to the
 * Service component on the same card, while a bank card calls a method of BankPanel directly. The
 * bank's cards stand in one scrolling row, and each gets a bookmark tab that knows its scroll
 * position.
 */
#include "content/screens/computer/ComputerParts.h"
#include "game/computer/BankPanel.h"
#include "game/computer/Services.h"

namespace sl {

using namespace ui;

namespace {

constexpr Color kCashGreen = Color::Hex(0x27A85B);

/// A tall card with a big badge, a title and a sentence. Returns the place for its button.
Ref<GameObject> OfferCard(Node card, Icon icon, Color color, const LocalizedString& title,
                          const LocalizedString& text) {
    Column(card, {.gap = 20, .padding = theme::kMargin});
    // The showcase grows into whatever height the title, text and foot leave over.
    const auto showcase = Showcase(card, Grow());
    // Drawn first, so that it lies behind the medallion: 340 against 260 leaves a rim of 40 all
    // round.
    Patch(showcase, "Halo", color.WithAlpha(0.16f), Sized(340, 340), BoxStyle::kRound);
    Medallion(showcase, "Icon", icon, color, Sized(260, 260));
    Symbol(showcase, "Sparkle", Icon::Sparkles, theme::kAction, At(Anchor::Center, {168, 104}).Size(96));
    Label(card, "Title", title, theme::kPlateTitle);
    Label(card, "Text", text, theme::kPlateBody.Colored(theme::kMist), Height(88));
    return Group(card, "Foot", Height(theme::kControlSize));
}

/// Returns the place of its button.
Ref<GameObject> DressService(Service& service, Icon icon, Color color, const LocalizedString& title,
                             const LocalizedString& text) {
    const auto foot = OfferCard(service, icon, color, title, text);
    // The button and the locked strip share the foot, so only one of them should be active at a
    // time. The button has no caption here because its label is the service's price text.
    const auto buy = PillButton(foot, "Buy", {}, theme::kEnergy, Wide(), Icon::Bolt);
    buy->clicked.Subscribe(service, &Service::OnPurchaseService);
    service.purchaseBtn = buy->gameObject;
    service.priceText = buy->label;
    service.serviceRequiredLevel = StateLabel(foot, "Locked", Icon::Lock, theme::kGold, {});
    service.locked = service.serviceRequiredLevel->gameObject->Parent();
    Spacer(service.locked);
    Symbol(service.locked, "Energy", Icon::Bolt, theme::kMist);
    service.priceTextLocked = Label(service.locked, "Price", {}, theme::kPlateHeading.Sized(36).Colored(theme::kMist));
    // The foot goes back to the caller so that a service with a further state can put it in the
    // same place.
    return foot;
}

template <class Kind>
Kind& AddService(Node row, std::string name, int price, int requiredLevel) {
    // The limit of 1e9 leaves the width free in practice, while the height stops at 900.
    Kind& service = Plate(row, std::move(name), Grow().AtMost(1e9f, 900))->gameObject->template Add<Kind>();
    service.price = price;
    service.requiredLevel = requiredLevel;
    return service;
}

struct BankOffer {
    const char* name;
    Icon icon;
    Color color;
    LocalizedString tab, title, text;
    // A pointer to a member function, so that one loop can wire each card to its own reward
    // method.
    void (BankPanel::*claim)();
    /// Its bookmark's scroll position, and the positions at which that is lit.
    float pos, minActive, maxActive;
};

}  // namespace

void BuildServicesPage(TabPanel& page) {
    const auto row = Row(AddSmallPage<SmallTabPanel>(page, "Services", Icon::Build, "pc.services"),
                         {.padding = {16, 24, 16, 16}, .align = Anchor::Top});
    DressService(AddService<GarbageService>(row, "Garbage", 2, 2), Icon::Recycle, kCashGreen, "pc.garbage",
                 "pc.garbage.text");
    auto& hire = AddService<HireCashierService>(row, "Cashier", 10, 3);
    // The shift length is shown in whole minutes, and the division drops the rest: 90 seconds
    // would read as 1.
    const auto foot = DressService(hire, Icon::Register, theme::kBrand, "pc.cashier",
                                   LocalizedString("pc.cashier.text").With(int(hire.kShiftSeconds / 60)));
    // Hiring has a third state, for a cashier who is already at work, beside the buy button and
    // the locked strip.
    hire.stopHiringBtn = StateLabel(foot, "Staffed", Icon::People, theme::kGreen, "pc.staffed")->gameObject->Parent();
}

void BuildBankPage(BankPanel& page) {
    // The left inset keeps the offers clear of the rail.
    const auto window = Group(page, "Offers", Fill({kRailWidth + theme::kGap, 0, 0, 0}));
    window->Add<RectMask>();
    page.scrollRect = window->Add<ScrollView>();
    page.scrollRect->horizontal = true;
    // Only the margins overflow: the bookmarks have somewhere to scroll to, and both cards stay whole.
    const auto row = Row(window, "Content", RectPlace().Between({0, 0}, {1.02f, 1}),
                         {.padding = {40, 24, 56, 16}, .align = Anchor::Top});
    // The content is 1.02 times as wide as the window. In a window 1000 wide it measures 1020, so
    // the whole way from position 0 to 1 is a shift of just 20.
    page.scrollRect->content = row->Get<Rect>();

    // Cash scrolls to 0 and is lit from 0 to 0.5; Energy scrolls to 1 and is lit from 0.5 to 2,
    // which still covers a scroll that runs past the end.
    const BankOffer offers[] = {
        {"Cash", Icon::Cash, kCashGreen, "pc.cash", Plain("+${0}"), "pc.cash.text", &BankPanel::PurchaseCashRwAds, 0, 0,
         0.5f},
        {"Energy", Icon::Bolt, theme::kEnergy, "pc.energy", "pc.energy.title", "pc.energy.text",
         &BankPanel::PurchaseEnergyRwAds, 1, 0.5f, 2},
    };
    for (const BankOffer& offer : offers) {
        const auto card = Plate(row, offer.name, Grow().AtMost(1e9f, 900));
        // With puts the reward into the title's placeholder: a reward of 50 would turn the cash
        // title into "+$50".
        const auto foot = OfferCard(card, offer.icon, offer.color, offer.title.With(BankPanel::kReward), offer.text);
        PillButton(foot, "Watch", "pc.watch", theme::kAction, Fit().Height(theme::kControlSize).AtLeast(420), Icon::Ad)
            ->clicked.Subscribe(page, offer.claim);

        TabBtnHorizontal& tab = AddSmallTab(page, std::string(offer.name) + "Tab", offer.icon, offer.tab);
        // The bookmark sits on the tab's own object and needs both the bank and the tab, so these
        // are set before the click is wired to OnMove.
        auto& bookmark = tab.gameObject->Add<BankTabMoveScroll>();
        bookmark.bank = page;
        bookmark.btn = tab;
        bookmark.pos = offer.pos;
        bookmark.minActive = offer.minActive;
        bookmark.maxActive = offer.maxActive;
        tab.onClick.Subscribe(bookmark, &BankTabMoveScroll::OnMove);
    }
}

}  // namespace sl
