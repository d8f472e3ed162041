/*
 * Builds a heavily loaded shop for measurements: all licenses, six stocked islands, cartons on the
 * floor, extra staffed checkouts and a crowd of customers. The stage starts from the stocked one,
 * closes the store and clears its containers, and only then buys, builds and fills. The faces of
 * the new furniture pass straight from StandIslands to StockFaces. The store opens once everything
 * stands and the cashiers are at work, and the command ends when enough customers are inside.
 */
#include "game/core/GameManager.h"
#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/ItemArea.h"
#include "game/world/StoreProperties.h"
#include "playtest/Playtest.h"
#include "playtest/Steering.h"
#include "playtest/Stocking.h"

namespace sl {
namespace {

constexpr int kUnits = 3000, kCartons = 100, kCustomers = 42;
constexpr layout::Spot kMoreCheckouts[] = {{{5, 0, 5.2f}, 0}, {{10, 0, 5.2f}, 0}};
constexpr float kShiftSeconds = 3600;
/// Between customers, so that they are spread over the shop when the last one comes.
constexpr float kArrivalSeconds = 0.8f;
constexpr float kMorningHour = 9;
/// Just inside the entrance, out of the customers' way.
constexpr Vec3 kViewpoint{2.2f, 0, 3.7f};

/// Six islands of back-to-back furniture that run away from the entrance, five pieces long.
constexpr const char* kIslands[][2] = {{"Shelf", "Shelf"}, {"Shelf", "Shelf"},        {"Shelf", "Shelf"},
                                       {"Shelf", "Shelf"}, {"Shelf", "FridgeDouble"}, {"Fridge", "Freezer"}};
constexpr int kIslandLength = 5;
constexpr Vec3 kFirstPiece{-4.5f, 0, 10.4f};
constexpr float kIslandPitch = 3.4f, kPiecePitch = 1.4f, kHalfIsland = 0.42f;

void BuyEverything(Playtest& test) {
    StoreDatabase& database = *Refs().storeDatabase;
    test.Run(fmt::format("sections {} {}", database.allSections.size(), database.allStorageSections.size()));
    for (LicenseSO* license : database.allLicensesData) {
        if (database.Owns(license)) continue;
        // The price is handed over just before the purchase, so the cash at hand does not limit
        // what can be bought.
        database.AddCash(license->price, "Cheat");
        database.PurchaseLicense(*license);
    }
}

std::vector<ItemArea*> StandIslands() {
    std::vector<ItemArea*> faces;
    for (size_t island = 0; island < std::size(kIslands); ++island) {
        for (int piece = 0; piece < 2 * kIslandLength; ++piece) {
            const float side = piece % 2 ? 1 : -1;
            // Even pieces stand on one side and odd ones on the other, two to each step along the
            // island. Piece 3 of island 1 is offset by 3.4 + 0.42 = 3.82 and 1.4, so it stands at
            // x -0.68, z 11.8, turned by 90 degrees.
            const Vec3 offset{float(island) * kIslandPitch + side * kHalfIsland, 0, float(piece / 2) * kPiecePitch};
            const Placeable& stood = StandFurniture(kIslands[island][piece % 2], {kFirstPiece + offset, side * 90});
            for (const Ref<ItemArea>& face : stood.gameObject->Get<Container>()->itemAreas) faces.push_back(face.Get());
        }
    }
    return faces;
}

/// Shares `units` out evenly, as far as the faces hold them.
void StockFaces(const std::vector<ItemArea*>& faces, int units) {
    const std::vector<ProductSO*> products = LicensedProducts(false);
    std::vector<std::pair<ItemArea*, ProductSO*>> plan;
    size_t next = 0;
    int room = 0;
    for (ItemArea* face : faces) {
        ProductSO* product = NextSuitable(*face, products, next);
        if (!product) continue;
        plan.emplace_back(face, product);
        room += face->Capacity(*product);
    }
    // Past this check units never exceed room, so no face below is given more than its capacity.
    // It also stops a request for units when no face found a product, where room is 0.
    if (units > room) FailCommand(fmt::format("the furniture holds only {} units", room));
    for (const auto& [face, product] : plan) {
        // Each face takes its share of what is still left, so rounding never loses a unit. With 10
        // units for capacities 4, 4 and 8, the counts are 10*4/16 = 2, 8*4/12 = 2 and 6*8/8 = 6.
        // The last face has all the remaining room and so takes the rest.
        const int capacity = face->Capacity(*product), count = units * capacity / room;
        if (count > 0) StockFace(*face, *product, count);
        units -= count;
        room -= capacity;
    }
}

/// Most in the stock room, and a row along the shop's far wall.
void ScatterCartons() {
    constexpr int kInShop = 20, kColumns = 5;
    constexpr float kPitch = 0.85f;
    const std::vector<ProductSO*> products = LicensedProducts(false);
    for (int i = 0; i < kCartons; ++i) {
        // Negative for the first 20 cartons, which form the row in the shop. The other 80 fill the
        // stock room five to a row: carton 27 has stored 7, so it lies in column 2 of row 1.
        const int stored = i - kInShop;
        const Vec3 place = stored < 0 ? Vec3(layout::kShop.east - 0.45f, 0, layout::kShop.south + 1 + float(i) * kPitch)
                                      : Vec3(layout::kStockRoom.west + 1, 0, layout::kStockRoom.south + 3) +
                                            Vec3(stored % kColumns, 0, stored / kColumns) * kPitch;
        products[i % products.size()]->Spawn(place + kUp * 0.3f, Euler(0, 90, 0));
    }
}

void StageFullStore(Playtest& test, Arguments& args, Json&) {
    const int units = args.More() ? args.Whole() : kUnits;
    Refs().gameManager->SetNoAds(true);
    test.Run("stage stocked");
    StoreProperties& store = *Refs().storeProperties;
    store.SetStoreOpen(false);
    for (const Ref<Container>& starter : store.containersList) Destroy(starter->gameObject);
    // At the last level, no level-up pauses the game in the middle of a measurement.
    test.Run(fmt::format("cheat level {}", Refs().storeDatabase->levelExpConfig.size()));
    BuyEverything(test);
    test.Wait(2);
    StockFaces(StandIslands(), units);
    ScatterCartons();
    for (const layout::Spot& spot : kMoreCheckouts) StandFurniture(store.cashierTableData->serializationKey, spot);
    WalkTo(test, kViewpoint);
    AimAt(test, layout::kShop.Center() + kUp);
    // Goes on until no checkout asks for a cashier, with a new skin number for each one hired.
    for (int skin = 0; store.CheckForCashier(); ++skin) store.RegisterCashier(kShiftSeconds, skin);

    test.Run(fmt::format("hour {}", kMorningHour));
    store.SetStoreOpen(true);
    for (int tries = 0; Refs().gameManager->customers.size() < kCustomers; ++tries) {
        // Customers may leave while others arrive, so the number of tries is bounded as well: 168
        // for 42 customers may pass before the command gives up.
        if (tries > 4 * kCustomers) FailCommand("the shop does not fill with customers");
        test.Wait(kArrivalSeconds);
        Refs().gameManager->SpawnNpc();
    }
}

const Command kStageFullStore{"stage full-store", "[UNITS]", StageFullStore};

}  // namespace
}  // namespace sl
