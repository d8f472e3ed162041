/*
 * Samples two random choices of a customer, the size of the basket and the cash offered, many
 * times per case and compares the set of results seen with the exact set expected. The match
 * counts both ways: a value outside the set fails the test, and so does an expected value that
 * never turns up.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/core/ProductSO.h"
#include "game/customers/WishList.h"
#include "game/customers/states/CheckoutStates.h"
#include "game/world/StoreProperties.h"
#include "support/TestScene.h"

namespace sl {
namespace {

// With too few draws a rare but valid result could stay unseen and fail the comparison by chance.
constexpr int kDraws = 300;

TEST(CustomerDraws, TheBasketGrowsWithTheDisplay) {
    const struct {
        int first, second;
        std::set<int> totals;
    } cases[] = {{1, 1, {1, 2}}, {2, 1, {1, 2, 3}}, {29, 1, {1, 2, 3, 4}}, {30, 1, {1, 2, 3, 4, 5, 6}}};
    TestScene scene;
    ProductSO tea, jam;
    for (const auto& c : cases) {
        std::set<int> totals;
        for (int draw = 0; draw < kDraws; ++draw) {
            int total = 0;
            for (const auto& wish : DrawWantedItems({{&tea, c.first}, {&jam, c.second}})) total += wish.amount;
            totals.insert(total);
        }
        EXPECT_EQ(totals, c.totals) << c.first;
    }
}

TEST(CustomerDraws, CashIsExactOrAnAmountThatCoversTheTotal) {
    const struct {
        float total;
        std::set<float> offers;
    } cases[] = {{1.5f, {1.5f, 2, 5, 10, 20, 100}}, {20, {20, 50, 100, 200}}, {150, {150, 200}}};
    TestScene scene;
    for (const auto& c : cases) {
        std::set<float> offers;
        for (int draw = 0; draw < kDraws; ++draw)
            offers.insert(NPCPay::DrawCashOffer({1, 2, 5, 10, 20, 50, 100, 200}, c.total));
        EXPECT_EQ(offers, c.offers) << c.total;
    }
}

}  // namespace
}  // namespace sl
