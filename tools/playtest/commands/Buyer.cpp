/*
 * Sets up a shop with a buyer's van at the door, and gets past the pages of the shipment lesson.
 * The day is started only after the order index and the day are set, and the buyer's list is read
 * once the van has had time to arrive.
 */
#include "content/level/Layout.h"
#include "content/templates/BuyersVan.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/ItemBox.h"
#include "game/world/Shipper.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

constexpr int kBuyersDay = 3;
constexpr float kBuyersHour = 9;

/// A stocked store with a returning buyer outside. The cartons that it wants lie ready as "Order0", "Order1"...
void StageBuyer(Playtest& test, Arguments&, Json&) {
    test.Run("stage stocked");
    Refs().saveManager->shipmentOrderIndex = 1;
    Refs().daynightManager->SetDays(kBuyersDay);
    Refs().daynightManager->dayNightCycleVipPro->StartDay(kBuyersHour);
    if (!test.WaitUntil([] { return Refs().storeProperties->haveShipper; }, 15)) FailCommand("no buyer came");
    test.Wait(kVanArrivalSeconds + 1);
    int count = 0;
    for (const Ref<ShipmentOrder>& line : Scene::Current().Root().GetInChildren<Shipper>()->shipmentOrders) {
        // Cartons lie one unit apart: Order0 on the delivery spot, Order1 one to its left, Order2
        // two.
        const Ref<GameObject> carton =
            line->productData->Spawn(layout::kDeliverySpot.position - kRight * float(count), {});
        carton->name = fmt::format("Order{}", count++);
        // Holds exactly the amount that the line asks for.
        carton->Get<ItemBox>()->Fill(*line->productData, line->amount);
    }
    test.Frames();
}

const Command kStageBuyer{"stage buyer", "", StageBuyer};
const Hurdle kShipmentLesson{[](Playtest& test) { return TryTap(test, "Footer/NextPage"); }};

}  // namespace
}  // namespace sl
