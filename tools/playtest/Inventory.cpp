#include "playtest/Inventory.h"

#include <optional>

#include <fmt/format.h>

#include "game/core/DaynightManager.h"
#include "game/core/ItemSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/LoadingPanel.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/customers/NPC.h"
#include "game/world/Container.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

std::string Describe(const Pickable& object) {
    std::string line = object.itemData->serializationKey;
    const auto* piece = dynamic_cast<const Placeable*>(&object);
    // Not where: furniture that is being set down is saved where it is going, and loose things settle as they load.
    line += piece && piece->isStationary ? " standing" : " loose";
    if (const auto* carton = dynamic_cast<const ItemBox*>(&object)) {
        const std::string product = carton->productData ? carton->productData->serializationKey : "nothing";
        line += fmt::format(" with {} {}", carton->itemList.size(), product);
    }
    if (const auto* table = dynamic_cast<const CashierTable*>(&object)) {
        line += fmt::format(" with a cashier for {:.0f} s", table->cashierTimeLeft);
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const Ref<ItemArea>& face : container->itemAreas) {
            const std::string product = face->productData ? face->productData->serializationKey : "nothing";
            line += fmt::format(", {} {}", face->itemList.size(), product);
        }
    }
    return line;
}

template <class Owned>
std::string Names(const std::vector<Owned*>& owned, std::string Owned::*name) {
    std::vector<std::string> names;
    for (const Owned* each : owned) names.push_back(each->*name);
    std::ranges::sort(names);
    return fmt::format("{}", fmt::join(names, " "));
}

/// Sorted, since the order of loading is not the order of making. Customers and what they hold, the cart and the time
/// of day are not saved.
std::vector<std::string> TakeInventory() {
    const SceneReferences& refs = Refs();
    const StoreDatabase& database = *refs.storeDatabase;
    std::vector<std::string> lines{
        fmt::format("cash {:.2f}, energy {}, level {}, experience {}", database.cash, database.energy,
                    database.storeLevel, database.exp),
        fmt::format("day {}, named \"{}\" ({})", refs.daynightManager->days, database.storeName,
                    database.storeNameChanged ? "by the player" : "as it came"),
        fmt::format("licenses {}; sections {}; storage rooms {}",
                    Names(database.licensesUnlocked, &LicenseSO::licenseName),
                    Names(database.sectionsUnlocked, &SectionSO::sectionName),
                    Names(database.storageSectionUnlocked, &SectionSO::sectionName))};
    for (const ProductSO* product : database.OwnedProducts()) {
        lines.push_back(fmt::format("{} priced {:.2f}", product->serializationKey, product->price));
    }
    for (const Order& order : refs.deliverer->Undelivered()) {
        lines.push_back(fmt::format("an order of {} x {}", order.amount, order.itemDataKey));
    }
    Scene::Current().Root().ForEach<Pickable>([&](const Pickable& object) {
        if (object.canSave && object.health != 0 && !object.gameObject->GetInParent<NPC>()) {
            lines.push_back(Describe(object));
        }
    });
    std::ranges::sort(lines);
    return lines;
}

/// What the last launch left, until this one has loaded and been compared with it.
std::optional<std::vector<std::string>> expected;

/// The first difference, kept for `check` until the next relaunch.
struct RelaunchDifference final : System {
    std::string fault;
};

/// Right after the first frame, which loads the save, and before the store's start or a lesson adds to it.
void Compare() {
    if (!expected || !SceneReferences::instance) return;
    const std::vector<std::string> found = TakeInventory();
    std::vector<std::string> lost, gained;
    std::ranges::set_difference(*expected, found, std::back_inserter(lost));
    std::ranges::set_difference(found, *expected, std::back_inserter(gained));
    expected.reset();
    if (lost.empty() && gained.empty()) return;
    Scene::Get<RelaunchDifference>().fault =
        fmt::format("the relaunch lost [{}] and brought [{}]", fmt::join(lost, "; "), fmt::join(gained, "; "));
}

const Watcher kCompareAfterRelaunch{Compare};
const Invariant kRelaunchKeepsTheWorld{[] {
    if (const std::string& fault = Scene::Get<RelaunchDifference>().fault; !fault.empty()) FailCommand(fault);
}};

}  // namespace

void ExpectAfterRelaunch() {
    const auto refs = SceneReferences::instance;
    const bool loaded = refs && refs->loadingPanel && refs->loadingPanel->loaded && refs->storeProperties->isStartDone;
    if (loaded) expected = TakeInventory();
}

}  // namespace sl
