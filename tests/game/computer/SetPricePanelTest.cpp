/*
 * Checks the price editor on a stocked shelf face: the limits and colours of a price, the ways to
 * enter one, and how the editor opens and goes away. PricingBeans stocks a face with beans of
 * known cost and opens the editor on it, so the expected profits can be worked out by hand. The
 * last test starts from a bare Shopkeeper instead, since there the editor has to open without
 * being asked.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/Money.h"
#include "game/world/Container.h"
#include "game/world/ItemArea.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

/// The editor, opened by touch on a face of beans that cost 1.25 and go for 2.00 on the market.
struct PricingBeans : Shopkeeper {
    PricingBeans() {
        // The cost of one piece is the package price divided by its size, here 1.25.
        beans.packagePrice = 1.25f * beans.packageSize;
        beans.marketPrice = 2;
        beans.price = 1.25f;
        Do("give Shelf 0 8.6");
        The<ItemArea>("Face4").Stock(beans, {0, 1, 2});
        Do("aim Face4\ntap setPriceString\nwait 0.6");
    }

    // Bound after the Shopkeeper base is built and before the constructor's body uses them.
    ProductSO& beans = Refs().storeDatabase->GetProduct("Beans");
    SetPricePanel& editor = *Refs().uiManager->setPricePanel;
};

TEST(PriceEditor, BoundsThePriceAndColoursItByTheMarket) {
    PricingBeans game;
    // At a market price of 2 the editor holds prices between 1 and 5 and calls 1.8 to 2.6 fair,
    // both ends included. Profit is the price less 1.25, so 1.79 gives 0.54. At 1.249 the loss
    // rounds to $0.00 and is shown in green, not red.
    const struct {
        float asked, expected;
        bool fair;
        const char* profit;
    } cases[] = {
        {0.5f, 1, false, "<#FF0000>$-0.25"},     {1.249f, 1.249f, false, "<#00FF00>$0.00"},
        {1.79f, 1.79f, false, "<#00FF00>$0.54"}, {1.8f, 1.8f, true, "<#00FF00>$0.55"},
        {2.6f, 2.6f, true, "<#00FF00>$1.35"},    {2.61f, 2.61f, false, "<#00FF00>$1.36"},
        {9.999f, 5, false, "<#00FF00>$3.75"},
    };
    for (const auto& c : cases) {
        game.editor.InputPrice(c.asked);
        EXPECT_EQ(game.editor.CurrentPrice(), c.expected);
        EXPECT_EQ(game.editor.priceBg->GetColor() == Color::Hex(0x24BC54), c.fair) << c.asked;
        EXPECT_TRUE(game.editor.profit->GetText().ends_with(c.profit)) << game.editor.profit->GetText();
    }
    // Trying prices in the editor does not count as pricing the product, as nothing was confirmed.
    EXPECT_FALSE(game.beans.userSetPriced);
}

TEST(PriceEditor, TakesAPriceThreeWaysAndHandsTheControlsBack) {
    PricingBeans game;
    int slides = 0;
    game.editor.sliderChange.Subscribe(game.editor, [&] { ++slides; });
    EXPECT_TRUE(game.State()["inputDisabled"].Bool());

    // The last step cannot move the slider, and must not swallow the touch after it.
    game.Press("MuchLess", 2);
    EXPECT_EQ(game.editor.CurrentPrice(), 1);
    game.Press("PriceSlider");
    // Exactly one event: the steps down to the limit must raise none that counts as a slide, and
    // the touch must not be lost.
    EXPECT_EQ(slides, 1);
    // A press lands in the middle of the slider, halfway between the limits 1 and 5.
    EXPECT_NEAR(game.editor.CurrentPrice(), 3, 0.1f);
    EXPECT_EQ(game.editor.CurrentPrice(), RoundToCents(game.editor.CurrentPrice()));

    game.Press("PriceEditor/Edit");
    game.Enter("2.345");
    game.Press("Confirm");
    // A typed price keeps its third decimal, whereas the slider's price above is a whole number of
    // cents.
    EXPECT_EQ(game.beans.price, 2.345f);
    // Compares only up to $2.3, so it does not matter which way the label rounds 2.345.
    EXPECT_TRUE(game.The<ItemArea>("Face4").price->GetText().find("<#000000>$2.3") != std::string::npos);
    EXPECT_FALSE(game.State()["inputDisabled"].Bool() || Refs().player->interacting || game.editor.isSetPriceOn);
}

TEST(PriceEditor, OpensByItselfOverAFilledUnpricedFaceAndGoesWithItsShelf) {
    Shopkeeper game;
    game.Do("give Shelf 0 8.6\ngive PaperRolls 1 7");
    game.Lift("PaperRolls");
    game.Press("openString");
    game.Do("aim Face4");
    // Four pieces fill the face, and that opens the editor because the product has no price yet.
    game.Press("placeString", 4);
    ASSERT_TRUE(Refs().uiManager->setPricePanel->isSetPriceOn);

    // Opens the number entry on top, so that both it and the editor have to go when the shelf is
    // destroyed.
    game.Do("wait 0.6\ntap PriceEditor/Edit");
    Destroy(FindInWorld("Shelf"));
    game.Wait(1);
    EXPECT_FALSE(game.State()["inputDisabled"].Bool());
    // The open carton is still in the player's hands and can be closed, so the controls really are
    // back.
    EXPECT_TRUE(game.Offers("closeString"));
    game.Do("check");
}

}  // namespace
}  // namespace sl
