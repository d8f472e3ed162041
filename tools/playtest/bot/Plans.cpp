#include "playtest/bot/Plans.h"

#include <map>
#include <span>

#include "game/core/LicenseSO.h"
#include "game/core/SectionSO.h"
#include "game/progression/Goals.h"
#include "game/progression/ObjectiveManager.h"
#include "game/world/Container.h"
#include "game/world/StoreProperties.h"
#include "playtest/Stocking.h"
#include "playtest/bot/Buyers.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Shelving.h"

namespace sl::bot {
namespace {

/// Twice as many faces as products keeps everything on sale for a day.
constexpr int kFacesPerProduct = 2;
constexpr float kPocketMoney = 10;
constexpr float kThinStock = 70;
constexpr int kServiceEnergy = 10;

/// A carton for each empty face, of whichever product that suits it is the scarcest. In catalog order.
std::vector<Order> Refills(float budget) {
    const std::vector<ProductSO*> products = LicensedProducts(true);
    std::vector<int> units, cartons(products.size());
    for (const ProductSO* product : products) units.push_back(Refs().storeProperties->DisplayedCount(*product));

    for (Ref<ItemArea> face : Faces()) {
        if (face->productData) continue;
        std::optional<size_t> scarcest;
        for (size_t i = 0; i < products.size(); ++i) {
            const bool possible = face->Accepts(*products[i]) && products[i]->packagePrice <= budget;
            if (possible && (!scarcest || units[i] < units[*scarcest])) scarcest = i;
        }
        if (!scarcest) continue;
        budget -= products[*scarcest]->packagePrice;
        units[*scarcest] += products[*scarcest]->packageSize;
        ++cartons[*scarcest];
    }
    std::vector<Order> orders;
    for (size_t i = 0; i < products.size(); ++i) {
        if (cartons[i] > 0) orders.emplace_back(*products[i], cartons[i]);
    }
    return orders;
}

float Spare() {
    float spare = Refs().storeDatabase->cash - kPocketMoney;
    for (const Order& order : Refills(INFINITY)) spare -= order.GetItemData().packagePrice * float(order.amount);
    return spare;
}

/// The kind of furniture that the licensed products are shortest of; null when they have enough.
const ItemSO* WantedFurniture() {
    std::map<std::string, int> shortage;
    for (const ProductSO* product : LicensedProducts(true))
        shortage[product->containerTypes[0]->name] += kFacesPerProduct;
    for (Ref<Container> piece : Loose<Container>()) shortage[piece->itemData->name] -= int(piece->itemAreas.size());
    const auto worst = std::ranges::max_element(shortage, {}, [](const auto& entry) { return entry.second; });
    return worst->second > 0 ? &Refs().storeDatabase->GetItem(worst->first) : nullptr;
}

template <class Goal>
bool Asked() {
    return bool(Refs().objectiveManager->GetCurrentObjective().As<Goal>());
}

/// The journey has more to ask for: what is bought before that leaves only a dearer one to meet the goal with.
bool PurchaseGoalsRemain() {
    const ObjectiveManager& manager = *Refs().objectiveManager;
    return manager.GetCurrentObjective() &&
           std::ranges::any_of(std::span(manager.ActiveJourney().objectives).subspan(manager.CurrentIndex()),
                               [](const Ref<Objective>& goal) { return bool(goal.As<PurchaseObjective>()); });
}

bool Has(std::string_view key) {
    return !Loose<Pickable>([&](const Pickable& thing) { return thing.itemData->name == key; }).empty();
}

}  // namespace

std::optional<Upgrade> NextUpgrade() {
    const StoreDatabase& database = *Refs().storeDatabase;
    if (database.energy >= kServiceEnergy) {
        if (Asked<UseGarbageCollection>()) return Upgrade{"ServicesTab", "Garbage"};
        if (Asked<UseHireCashier>() && Refs().storeProperties->CheckForCashier())
            return Upgrade{"ServicesTab", "Cashier"};
    }
    std::optional<Upgrade> cheapest;
    // A player stocks thinly for a day to buy the license that the objective asks for.
    const bool asked = Asked<BuyLicense>();
    float limit = asked ? std::max(Spare(), database.cash - kThinStock) : Spare();
    const auto consider = [&](const char* tab, const auto& list) {
        const auto next = std::ranges::find_if(list, [&](const auto* entry) { return !database.Owns(entry); });
        if (next == list.end() || (*next)->requiredLevel > database.storeLevel || (*next)->price > limit) return;
        limit = (*next)->price;
        cheapest = Upgrade{tab, (*next)->name};
    };
    if (asked || !PurchaseGoalsRemain()) consider("LicensesTab", database.allLicensesData);
    if (Asked<BuySection>() || !PurchaseGoalsRemain()) consider("SectionsTab", database.allSections);
    // This shopkeeper keeps no stock in reserve, so the stock room comes last.
    if (database.sectionsUnlocked.size() > database.storageSectionUnlocked.size() + 2) {
        consider("StorageTab", database.allStorageSections);
    }
    return cheapest;
}

std::vector<Order> ShoppingList() {
    const ItemSO* wanted = FreeFloor() ? WantedFurniture() : nullptr;
    if (!wanted && Asked<OrderFurniture>() && FreeFloor()) wanted = &Refs().storeDatabase->GetItem("Shelf");
    if (!Refs().storeProperties->trashes.empty() && !Has("CleaningBucket")) {
        wanted = &Refs().storeDatabase->GetItem("CleaningKit");
    }
    if (wanted && wanted->packagePrice <= Spare()) return {Order(*wanted, 1)};
    if (std::vector<Order> orders = OrdersForBuyer(); !orders.empty()) return orders;
    return Refills(Refs().storeDatabase->cash);
}

}  // namespace sl::bot
