/*
 * Checks the decoration pages of the computer: what each card offers, how the showcase turns and
 * when signs unlock. Open starts the game and sets level and cash before it opens the page, so the
 * cards appear for that state from the start. The tests then tap, and read the result from the
 * buttons within reach, the cash and the floor that is laid.
 */
#include "engine/ui/Text.h"
#include "game/computer/DecorPreviewPanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class DecorShop : public testing::Test {
protected:
    void Open(int level, float cash) {
        game.Do("bot start\nwait 2");
        Refs().storeDatabase->SetLevel(level);
        Refs().storeDatabase->cash = cash;
        game.Do("tap Shortcuts/Decor\nwait 1.5");
    }
    /// The buttons that a decoration's card offers.
    static std::string Offers(const std::string& card) {
        // Joins the names of the buttons in reach, so one comparison also proves that the others
        // are absent. An empty result means that the card offers none of the three.
        std::string offers;
        for (const char* button : {"Buy", "Watch", "Apply"}) {
            if (ReachControl(card + "/Foot/" + button)) offers += button;
        }
        return offers;
    }
    static std::string Count() {
        return Scene::Current().Root().GetInChildren<DecorPreviewPanel>()->countText->GetText();
    }
    static int Floor() { return Refs().storeProperties->storeDecorationManager->floorDecoration->CurrentIndex(); }

    WholeGame game;
};

TEST_F(DecorShop, SellsForCashAndAppliesOneOfAKind) {
    Open(9, 300);
    // Terrazzo is the floor laid at the start, index 0, so there is nothing to offer for it.
    EXPECT_EQ(Offers("FloorTerrazzo"), "");
    EXPECT_EQ(Offers("FloorChequers"), "Watch");
    EXPECT_EQ(Offers("FloorMarble"), "");
    game.Do("tap FloorOak/Foot/Buy\nwait 0.3");
    EXPECT_EQ(Refs().storeDatabase->cash, 50);
    // Buying takes 250 but does not lay the floor; that needs Apply.
    EXPECT_EQ(Floor(), 0);
    game.Do("tap FloorOak/Foot/Apply\nwait 0.3");
    EXPECT_EQ(Floor(), 2);
    EXPECT_EQ(Offers("FloorOak"), "");
    // Only one floor lies at a time, so the former one can be applied again and needs no new
    // purchase.
    EXPECT_EQ(Offers("FloorTerrazzo"), "Apply");

    game.Do("tap FloorBlueTiles/Foot/Buy\nwait 1");
    EXPECT_EQ(Refs().storeDatabase->cash, 50);
    // With 50 left the purchase is refused and leads away from the decorations, hence the missing
    // tab.
    EXPECT_FALSE(ReachControl("FloorsTab"));
    game.Do("tap DecorTab\nwait 1");
    EXPECT_EQ(Offers("FloorBlueTiles"), "Buy");
}

TEST_F(DecorShop, TheCarouselWrapsAndUnlocksByAd) {
    Open(2, 10);
    game.Do("tap FloorTerrazzo/Showcase/Preview\nwait 0.5\ntap Showcase/Previous\ntap Showcase/Previous\nwait 0.5");
    EXPECT_EQ(Count(), "5/5");
    // From 5 the first tap wraps round to 1 and the second goes on to 2. The wait between them
    // lets the first slide finish.
    game.Do("tap Showcase/Next\nwait 0.3\ntap Showcase/Next\nwait 0.5");
    EXPECT_EQ(Count(), "2/5");
    game.Do("tap Side/FloorChequers/Foot/Watch\nwait 7");
    EXPECT_EQ(Offers("Side/FloorChequers"), "Apply");
    EXPECT_EQ(Refs().storeDatabase->cash, 10);
    game.Do("tap WallsTab\nwait 1");
    EXPECT_FALSE(ReachControl("Showcase/Next"));
}

TEST_F(DecorShop, SignsWaitForTheFirstSection) {
    Open(1, 0);
    // value() throws if the lock is not on screen, so the test cannot pass by tapping nothing.
    TapAt(game, ReachControl("SignLock").value());
    game.Wait(1);
    EXPECT_FALSE(ReachControl("SignClassic/Showcase/Preview"));
    // The section is unlocked while another page is open, so the signs must notice it when the
    // player returns.
    game.Do("tap ManageTab\nwait 1\nsections 1 0\ntap DecorTab\nwait 1\ntap SignsTab\nwait 1");
    EXPECT_TRUE(ReachControl("SignClassic/Showcase/Preview"));
}

}  // namespace
}  // namespace sl
