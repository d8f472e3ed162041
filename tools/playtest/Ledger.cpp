/*
 * Holds the game's stock, cash and day accounts against books kept here, and keeps the first
 * disagreement as the fault. Journal entries gather in Booked between frames; Follow then compares
 * them with the world and starts the next frame's sums from zero. Two event handlers work inside
 * that gap: a payment runs Sale, which settles the checkout entry booked for it, and a purchase
 * runs Ordered. So an entry has to be booked before its handler runs, and both before that frame's
 * Follow. Stocktakes and sales feed each other: Reconcile notes shelf prices for Sale, and Sale
 * marks units as sold so that Reconcile accepts their disappearance.
 */
#include "playtest/Ledger.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/computer/DaySumaryPanel.h"
#include "game/computer/StorePanel.h"
#include "game/core/DaynightManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/MoneyReceiveMethod.h"
#include "game/customers/TillScreen.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

/// A unit stays in one place for longer than this, and taking stock of a full store is slow.
constexpr uint64_t kFramesPerStocktake = 15;
constexpr int64_t kTaxPercent = 10;
/// The first two days are free of tax.
constexpr int kFirstTaxDay = 3;
/// The game rounds a share of a sum as a float, which may land on the other side of a half cent.
constexpr int64_t kRoundingSlackCents = 1;

int64_t Cents(double dollars) {
    // Rounded, not cut off, since most decimal prices are inexact in binary: 0.29 * 100 comes out
    // just under 29 and would be cut to 28.
    return std::llround(dollars * 100);
}

/// Halves go to the even cent.
int64_t TenthOf(int64_t cents) {
    // The rest is in hundredths of a cent. 125 cents give 12 rest 50 and stay at 12; 135 give 13
    // rest 50 and become 14. Revenue adds up positive sums alone, so neither part is negative.
    const int64_t whole = cents * kTaxPercent / 100, rest = cents * kTaxPercent % 100;
    return whole + (rest > 50 || (rest == 50 && whole % 2 == 1));
}

std::string Dollars(int64_t cents) {
    // The sign is written separately because -50 / 100 is 0 and would lose it: -50 cents become
    // "-0.50".
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
}

bool IsBurning(const GameObject& holder) {
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) {
        if (store->burning.empty()) continue;
        // The burning list holds Pickables, while the holder may be a part of one, such as a face,
        // so the search goes up from the holder. One without a Pickable does not count as burning.
        const Ref<Pickable> burnable = holder.GetInParent<Pickable>();
        if (burnable && std::ranges::count(store->burning, burnable) > 0) return true;
    }
    return false;
}

}  // namespace

void Ledger::Break(std::string law) {
    // Most checks carry on after a break, so where several laws fail, the order of the checks
    // decides which one is reported.
    if (fault.empty()) fault = std::move(law);
}

void Ledger::Booked(Booking booking) {
    // Cash has no baseline until Follow has started, so earlier entries could not be matched to a
    // change in it.
    if (!started) return;
    bookedThisFrame += booking.amount;
    const int64_t cents = Cents(booking.amount);
    // A charge is booked as a negative amount; subtracting it leaves a positive cost for Ordered
    // to compare.
    if (booking.placement == "OrderItems") orderedCents -= cents;
    if (booking.placement == "Checkout") {
        ++salesBooked;
        ++salesOfTheDay;
        // Waits here for the sale that explains it. FollowCash breaks the law if it is still
        // waiting when the frame ends.
        unsettled.push_back(booking);
    } else if (booking.placement == "Tax" && cents != 0) {
        if (!accountsShown) Break("tax was charged while the day's accounts were not up");
        if (accountsDay < kFirstTaxDay) Break(fmt::format("tax was charged on day {}, before any is due", accountsDay));
        if (++taxesCharged > 1) Break("the day's tax was charged twice");
        // The day's revenue is still whole here, as FollowTax clears it when the accounts close.
        // On a revenue of 123.45 the tenth is 12.34, so 12.33 to 12.35 pass.
        if (std::abs(-cents - TenthOf(revenueCents)) > kRoundingSlackCents) {
            Break(fmt::format("a tax of {} was charged on a revenue of {}", Dollars(-cents), Dollars(revenueCents)));
        }
    }
    (booking.rewarded ? othersCents : cents > 0 ? revenueCents : spendingCents) += cents;
}

void Ledger::Follow() {
    const auto refs = SceneReferences::instance;
    if (!refs || !refs->loadingPanel || !refs->loadingPanel->loaded || !refs->storeProperties->isStartDone) return;
    // The first call in a loaded store only sets baselines. Without them, everything the save
    // brought would count as having appeared from nothing.
    if (!started) {
        started = true;
        lastCash = refs->storeDatabase->cash;
        ordersCents = OrdersValue();
        Scene::Current().Root().ForEach<StorePanel>(
            [this](StorePanel& store) { store.onProcessBuy.Subscribe(*this, [this](const auto&) { Ordered(); }); });
        // The only rewarded ad offered with the accounts up lets the day's tax off.
        if (AdsManagerAdmob::instance) {
            // Once set, it stays set until the next accounts open; an ad shown while they are down
            // changes nothing.
            AdsManagerAdmob::instance->onRewardedShowed.Subscribe(*this, [this] { taxLetOff |= accountsShown; });
        }
        for (const auto& [unit, place] : TakeStock()) seen[unit] = {Ref<Item>(const_cast<Item&>(*unit)), place};
        CountCartons();
        return;
    }
    SubscribeTables();
    // Comes before the stocktake, so that units shelved straight from a new carton are already
    // known when they turn up on a face.
    NoteNewCartons();
    if (Time::Frame() % kFramesPerStocktake == 0) Reconcile(TakeStock());
    FollowCash();
    FollowTax();
    // Deliveries shorten the list of orders. Taking its value afresh each frame keeps them out of
    // the next purchase's difference.
    ordersCents = OrdersValue();
    orderedCents = 0;
}

int64_t Ledger::OrdersValue() {
    int64_t cents = 0;
    for (const Order& order : Refs().deliverer->Undelivered())
        cents += Cents(order.GetItemData().packagePrice) * order.amount;
    return cents;
}

void Ledger::Ordered() {
    // A purchase is made between frames' work, before any order can be delivered.
    const int64_t added = OrdersValue() - ordersCents;
    // DiscountValue is a percentage: for goods worth 20.00 and a discount of 10, the voucher is
    // 200 cents, and a charge of 20.00 or of 17.99 to 18.01 passes.
    int64_t voucher = 0;
    Scene::Current().Root().ForEach<StorePanel>(
        [&](const StorePanel& store) { voucher = std::llround(double(added) * store.DiscountValue() / 100); });
    // The game takes the voucher's share off as a float, which may land a cent either way.
    if (orderedCents != added && std::abs(orderedCents - (added - voucher)) > kRoundingSlackCents) {
        Break(fmt::format("an order of goods worth {} was charged {}", Dollars(added), Dollars(orderedCents)));
    }
    // Moves the baseline on at once, so that a second purchase in the same frame is judged by
    // itself.
    ordersCents += added;
    orderedCents = 0;
}

// Maps each listed unit to its one holder, and breaks a law for a unit listed twice or not at all.
// When a unit is listed twice, the first place found is kept.
std::unordered_map<const Item*, Ledger::Place> Ledger::TakeStock() {
    std::unordered_map<const Item*, Place> places;
    const auto put = [&](const std::vector<Ref<Item>>& units, const GameObject& holder, Holder kind) {
        for (const Ref<Item>& unit : units) {
            // A basket keeps what was packed away, which is gone, until its customer is.
            if (!unit) {
                if (kind != Holder::Basket) Break(fmt::format("{} lists a unit that is gone", holder.Path()));
            } else if (!places.emplace(unit.Get(), Place{Ref<GameObject>(const_cast<GameObject&>(holder)), kind})
                            .second) {
                Break(fmt::format("a unit of {} is both in {} and in {}", unit->productData->serializationKey,
                                  places[unit.Get()].holder->Path(), holder.Path()));
            }
        }
    };
    GameObject& root = Scene::Current().Root();
    root.ForEach<ItemArea>([&](const ItemArea& face) { put(face.itemList, *face.gameObject, Holder::Face); });
    root.ForEach<ItemBox>([&](const ItemBox& carton) { put(carton.itemList, *carton.gameObject, Holder::Carton); });
    root.ForEach<NPC>([&](const NPC& npc) { put(npc.collectedItems, *npc.gameObject, Holder::Basket); });
    // Has to follow the three sweeps above, since it reports whatever they did not put in the map.
    root.ForEach<Item>([&](const Item& unit) {
        if (!places.contains(&unit)) {
            Break(fmt::format("a unit of {} at {} is in no carton, face or basket", unit.productData->serializationKey,
                              unit.gameObject->Path()));
        }
    });
    return places;
}

// Works in two passes: units that are missing are explained and forgotten first, then those
// present are added or updated. Both compare with the last known place, so moves made and undone
// between stocktakes go unnoticed.
void Ledger::Reconcile(const std::unordered_map<const Item*, Place>& now) {
    const auto known = [this](const Ref<GameObject>& carton) {
        const auto found = cartons.find(carton.Get());
        // An address can be used again by a new object, so the reference has to match as well.
        return found != cartons.end() && found->second == carton;
    };
    std::string vanished;
    for (auto entry = seen.begin(); entry != seen.end();) {
        Seen& unit = entry->second;
        // A dead reference counts as missing even if its address is in the new stock: that is
        // another unit, and the second pass has to judge it as new.
        if (unit.unit && now.contains(unit.unit.Get())) {
            ++entry;
            continue;
        }
        // Gone with what held it, burnt, or taken off by a customer who paid or left the queue without.
        const Ref<NPC> customer = unit.place.holder ? unit.place.holder->Get<NPC>() : nullptr;
        const bool walkedOut = !unit.sold && customer && customer->queueIndex == NPC::kNotQueued;
        unitsWalkedOut += walkedOut;
        // The burning flag dates from the last time the unit was placed, because the holder may be
        // gone by now.
        const bool accounted = !unit.place.holder || unit.holderBurning || unit.sold || walkedOut || cheated;
        if (!accounted && vanished.empty())
            vanished = fmt::format("a unit vanished from {}", unit.place.holder->Path());
        entry = seen.erase(entry);
    }
    for (const auto& [address, place] : now) {
        auto [entry, isNew] = seen.try_emplace(address);
        Seen& unit = entry->second;
        if (isNew) {
            // Follow has noted new cartons by this point, so the exception for deliveries serves a
            // CatchUp that meets a carton first.
            unit.unit = Ref<Item>(const_cast<Item&>(*address));
            // Only a carton that was never seen before arrives full; a face or a basket is filled a unit at a time.
            const bool delivered = place.kind == Holder::Carton && !known(place.holder);
            if (!delivered && !cheated) {
                Break(fmt::format("a unit of {} appeared in {}", address->productData->serializationKey,
                                  place.holder->Path()));
            }
        } else if (unit.place.kind == Holder::Face && place.kind == Holder::Basket) {
            ++unitsTaken;
        }
        unit.place = place;
        unit.holderBurning = IsBurning(*place.holder);
        // Left alone once the unit is off the shelf, so a unit last seen there at 2.50 is still
        // due at 2.50 if the price rises while it is in a basket.
        if (place.kind == Holder::Face) unit.shelfCents = Cents(address->productData->price);
    }
    // One that seems to have moved out of nothing into a place has more to say than one missing from another.
    if (!vanished.empty()) Break(vanished);
    CountCartons();
    // The allowance for a cheat covers one stocktake, and ends with it.
    cheated = false;
}

void Ledger::CountCartons() {
    cartons.clear();
    Scene::Current().Root().ForEach<ItemBox>(
        [this](const ItemBox& carton) { cartons.emplace(carton.gameObject.Get(), carton.gameObject); });
}

void Ledger::NoteNewCartons() {
    Scene::Current().Root().ForEach<ItemBox>([this](const ItemBox& carton) {
        auto [known, added] = cartons.try_emplace(carton.gameObject.Get(), carton.gameObject);
        // If the address is known but the reference differs, a new carton has taken a gone one's
        // place, and its contents are noted too.
        if (!added && known->second == carton.gameObject) return;
        known->second = carton.gameObject;
        for (const Ref<Item>& unit : carton.itemList) {
            if (!unit) continue;
            Seen& entry = seen[unit.Get()];
            // Replaces the whole entry, so that a gone unit's sold mark and shelf price do not
            // pass to a new one at its address. A living unit keeps its entry.
            if (!entry.unit) entry = {unit, {carton.gameObject, Holder::Carton}};
        }
    });
}

void Ledger::SubscribeTables() {
    std::erase_if(tables, [](const Ref<CashierTable>& table) { return !table; });
    // Only a table that stands in a store can sell.
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) {
        for (Ref<CashierTable> table : store->cashierTables) {
            // One subscription for each table: a second would run Sale again for the same payment,
            // with its booking already settled.
            if (std::ranges::count(tables, table) > 0) continue;
            tables.push_back(table);
            table->paymentSuccess.Subscribe(*this, [this, table] { Sale(*table); });
        }
    }
}

void Ledger::Sale(const CashierTable& table) {
    if (table.Queue().empty()) return Break("a sale was made with nobody at the counter");
    const NPC& customer = *table.Queue().front();
    int64_t priced = 0;
    for (const Ref<Item>& unit : customer.collectedItems) {
        const auto found = seen.find(unit.Get());
        // One that a cheat made has only the price that it was given.
        const bool shelved = found != seen.end() && found->second.shelfCents >= 0;
        priced += shelved ? found->second.shelfCents : Cents(unit->priceWhenPicked);
        // The unit will be gone by a later stocktake, and this mark is what accounts for it there.
        if (found != seen.end()) found->second.sold = true;
    }
    int64_t expected = priced;
    // The till tells the player what to charge, and what change to give.
    const TillScreen& till = *table.screen;
    const bool cash = table.paymentType == PaymentType::Cash;
    const auto shows = [](const Ref<Text>& text, int64_t cents) { return text->GetText() == MoneyText(cents / 100.f); };
    if (!shows(cash ? till.totalCash : till.totalCard, priced)) {
        Break(fmt::format("the till showed a total of {} for units priced {}",
                          (cash ? till.totalCash : till.totalCard)->GetText(), Dollars(priced)));
    }
    if (cash) {
        const int64_t tendered = Cents(customer.cash->Get<CashReceiveMethod>()->money),
                      given = Cents(table.tray->Given());
        if (!shows(till.change, tendered - priced)) {
            Break(fmt::format("the till asked for {} of change for {} tendered on {}", till.change->GetText(),
                              Dollars(tendered), Dollars(priced)));
        }
        // Too much change is allowed and merely lowers what should be booked. For 12.50 paid with
        // 20.00, giving 8.00 passes with 12.00 expected, while giving 7.00 breaks the law.
        if (given < tendered - priced) {
            Break(fmt::format("{} of change was given for {} tendered on {}", Dollars(given), Dollars(tendered),
                              Dollars(priced)));
        }
        expected = tendered - given;
    }
    int64_t booked = 0;
    for (const Booking& booking : unsettled) booked += Cents(booking.amount);
    // The count is checked as well as the sum, since two entries could add up to the right amount.
    if (unsettled.size() != 1 || booked != expected) {
        Break(fmt::format("a sale of {} units priced {} booked {} in {} entries, where {} was paid",
                          customer.collectedItems.size(), Dollars(priced), Dollars(booked), unsettled.size(),
                          Dollars(expected)));
    }
    unsettled.clear();
    unitsSold += int(customer.collectedItems.size());
}

void Ledger::FollowCash() {
    const double cash = Refs().storeDatabase->cash;
    if (!unsettled.empty()) Break("a checkout booked cash with no sale");
    // Compared in whole cents, so that the tiny errors of adding doubles do not count as a
    // difference.
    if (Cents(cash - lastCash) != Cents(bookedThisFrame)) {
        Break(fmt::format("cash went from {:.2f} to {:.2f}, but the journal booked {:.2f}", lastCash, cash,
                          bookedThisFrame));
    }
    // Dropped even after a fault, or a stray checkout would be added to the next sale.
    unsettled.clear();
    lastCash = cash;
    bookedThisFrame = 0;
}

void Ledger::FollowTax() {
    const bool shown = Refs().uiManager->daySummaryPanel->gameObject->ActiveSelf();
    if (shown && !accountsShown) {
        // The clock has counted the next day by the time midnight's accounts go up.
        const DaynightManager& clock = *Refs().daynightManager;
        // Accounts opened at hour 0 with the clock on day 4 are those of day 3; opened at any
        // other hour, they are day 4's.
        accountsDay = clock.hours == 0 ? clock.days - 1 : clock.days;
        taxLetOff = false;
        ReadAccounts();
    }
    if (accountsShown && !shown) {
        // A revenue whose tenth rounds to nothing owes no tax: 5 cents give 0 rest 50, which stays
        // at 0.
        if (accountsDay >= kFirstTaxDay && TenthOf(revenueCents) > 0 && taxesCharged == 0 && !taxLetOff) {
            Break(fmt::format("no tax was charged on day {}, on a revenue of {}", accountsDay, Dollars(revenueCents)));
        }
        // Cleared on closing rather than on opening, because the tax booked in between is checked
        // against this revenue.
        revenueCents = spendingCents = othersCents = taxesCharged = salesOfTheDay = 0;
    }
    // Set last, since both tests above need the state of the frame before.
    accountsShown = shown;
}

void Ledger::ReadAccounts() {
    const DaySumaryPanel& accounts = *Refs().uiManager->daySummaryPanel;
    const auto money = [](int64_t cents) { return MoneyText(float(cents) / 100); };
    int64_t tax = accountsDay >= kFirstTaxDay ? TenthOf(revenueCents) : 0;
    // The game's float may round the tenth to the next cent either way; the balance follows the tax shown.
    for (const int64_t slack : {-kRoundingSlackCents, kRoundingSlackCents}) {
        // Takes over the shown tax if it is one cent off. If it is further off, the tax stays as
        // reckoned and its line below fails.
        if (tax != 0 && accounts.taxText->GetText() == "-" + money(tax + slack)) tax += slack;
    }
    // The tax is due but not yet charged when the accounts open, so the balance is the cash less
    // the tax. Spending is negated because its text carries its own minus sign.
    const std::pair<const Ref<Text>&, std::string> lines[] = {
        {accounts.customerText, std::to_string(salesOfTheDay)},
        {accounts.revenuesText, "+" + money(revenueCents)},
        {accounts.spendingText, "-" + money(-spendingCents)},
        {accounts.othersText, "+" + money(othersCents)},
        {accounts.taxText, "-" + money(tax)},
        {accounts.balanceText, money(Cents(Refs().storeDatabase->cash) - tax)},
    };
    for (const auto& [text, expected] : lines) {
        if (text->GetText() != expected) {
            Break(fmt::format("the accounts of day {} show {} at {}, where the books have {}", accountsDay,
                              text->GetText(), text->gameObject->Path(), expected));
        }
    }
}

}  // namespace sl
