/*
 * Holds the fixed table of house campaigns, deals them out in rotation and finds their products in
 * the store's database.
 */
#include "content/screens/services/Campaigns.h"

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"

namespace sl {
namespace {

constexpr Campaign kCampaigns[] = {
    {"fizzwick", {"Lemonade", "Cola", "IcedTea"}, Color::Hex(0x55269B), Color::Hex(0xFFE55C)},
    {"sunmeadow", {"Cereal", "Honey", "Rice"}, Color::Hex(0x14649E), Color::Hex(0xFFE08A)},
    {"snackaroo", {"Chips", "Popcorn", "Pretzels"}, Color::Hex(0x9E1B2B), Color::Hex(0xFFD666)},
    {"orchardly", {"OrangeJuice", "AppleJuice", "CherryJam"}, Color::Hex(0x1B6238), Color::Hex(0xE3F59B)},
    {"frostling", {"IceCream", "Fries", "Prawns"}, Color::Hex(0x1F3F8F), Color::Hex(0xA8F0FF)},
    {"pawsworth", {"BirdSeed", "CatFood", "DogFood"}, Color::Hex(0x0C5C63), Color::Hex(0xFFD9A8)},
};

}  // namespace

const ProductSO& Campaign::Product(size_t index) const {
    // `at` throws for an index above 2. The key is looked up anew on each call, so the database
    // has to be there by then.
    return Refs().storeDatabase->GetProduct(productKeys.at(index));
}

const Campaign& CampaignAt(int turn) {
    // The cast turns a negative turn into a large positive number, which keeps the index in range.
    // Turn 7 of six campaigns gives index 1.
    return kCampaigns[size_t(turn) % std::size(kCampaigns)];
}

}  // namespace sl
