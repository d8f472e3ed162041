#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/StandingRoom.h"
#include "game/world/ItemBox.h"
#include "game/world/Placeable.h"
#include "game/world/StoreProperties.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

constexpr Vec2 kMiddle{960, 540};

TEST(Pointing, TellsTapsFromHoldsAndFromLookingAround) {
    Shopkeeper game;
    game.Do("give Shelf 0 9\naim Shelf");
    auto& shelf = game.The<Placeable>("Shelf");
    std::string heard;
    shelf.tapped.Subscribe(shelf, [&] { heard += "tap"; });
    shelf.held.Subscribe(shelf, [&] { heard += "hold"; });
    // Neither picks it up, so that one shelf serves every case.
    struct Veto : PickableAddOn {
        bool VerifyPick() override { return false; }
    };
    shelf.gameObject->Add<Veto>();
    shelf.tapRequired = true;

    const struct {
        bool holdRequired;
        float seconds;
        Vec2 start;
        float wiggle;
        const char* expected;
    } cases[] = {
        {false, 0.1f, kMiddle, 0, "tap"},  {false, 0.6f, kMiddle, 0, "tap"}, {true, 0.1f, kMiddle, 0, "tap"},
        {true, 0.5f, kMiddle, 0, ""},      {true, 1.2f, kMiddle, 0, "hold"}, {false, 0.5f, kMiddle, 1, ""},
        {false, 0.5f, {1400, 540}, 0, ""},
    };
    for (const auto& c : cases) {
        heard.clear();
        shelf.holdRequired = c.holdRequired;
        FeedFinger(0, TouchPhase::Began, c.start);
        for (int frame = 0; frame < c.seconds * 60; ++frame) {
            game.Frames();
            if (c.wiggle > 0) FeedFinger(0, TouchPhase::Moved, c.start + Vec2(frame % 2 ? 0 : c.wiggle, 0));
        }
        FeedFinger(0, TouchPhase::Ended, c.start);
        game.Wait(0.7f);
        EXPECT_EQ(heard, c.expected) << "case " << &c - cases;
    }

    // A touch on a panel must not reach the shelf behind.
    heard.clear();
    Refs().uiManager->settingPanel->SetActive(true);
    game.Wait(0.5f);
    TapAt(game, kMiddle);
    game.Wait(0.3f);
    EXPECT_EQ(heard, "");
}

// The frame in which a press lands passed before it landed: on slow frames it must not make a tap too long.
TEST(Pointing, AQuickPressOpensTheComputerAndTheTillAtAnyPace) {
    for (const char* target : {"Computer", "CashierTable"}) {
        for (const char* press : {"key F", "tap Interact", "touch down 9 960 540\ntouch up 9 960 540"}) {
            for (const char* pace : {"pace 4", "pace 8 0.1", "pace 60"}) {
                Shopkeeper game;
                game.Do(fmt::format("walk {0}\naim {0}\nwait 0.5\n{1}\n{2}\nwait 1\npace 60", target, pace, press));
                EXPECT_TRUE(Refs().player->interacting) << target << ", " << press << ", " << pace;
            }
        }
    }
}

TEST(Carrying, ThrowsWhereThereIsRoomAndNeverLosesACartonInAWall) {
    Shopkeeper game;
    game.Do("give Cereal 0 12.5\ngive Beans 0 9\naim Cereal");
    EXPECT_TRUE(game.State()["pointing"].IsNull());

    game.Do("aim Beans");
    TapAt(game, kMiddle);
    game.Wait(0.3f);
    ASSERT_EQ(game.State()["carrying"].String(), "Beans");
    const Ref<Pickable> carton = Refs().player->pickupObject;
    game.Do("aim 0 1.6 11");
    game.Press("throwString");
    game.Wait(0.2f);
    EXPECT_GT(carton->rb->Velocity().z, 3);
    EXPECT_FALSE(Refs().player->interacting);

    game.Wait(2);
    game.Do("walk 0 9");
    game.Lift("Beans");
    game.Do("walk 2.9 7\naim 5 1.6 7");
    game.Press("throwString");
    EXPECT_EQ(game.Toast(), Strings().cantThrowHere.Get());
    ASSERT_GT(carton->transform->Position().x, 3.1f) << "it should be held beyond the wall's face";

    game.Restart();
    const auto& restored = game.The<ItemBox>("Box20x20x10");
    EXPECT_LT(restored.transform->Position().x, 3);
    EXPECT_LT(restored.transform->Position().y, 0.5f);
    game.Do("check");
}

TEST(Placing, NeedsAGreenGhostAndSavesWhereTheFurnitureIsGoing) {
    Shopkeeper game;
    game.Do("give Shelf 0 9\ngive Fridge -2 9\nfill");
    const int units = game.UnitsOnDisplay();
    auto& shelf = game.Lift<Placeable>("Shelf");
    EXPECT_LT(game.UnitsOnDisplay(), units);

    for (const char* blocked : {"-2 0 8.6", "2.9 0 8", "3 1 8", "0 3.4 10.5"}) {
        game.Do(fmt::format("aim {}\nwait 0.5", blocked));
        game.Press("placeString");
        EXPECT_TRUE(shelf.isPicking) << blocked;
    }

    game.Do("aim 1 0 9");
    game.Press("rotate45String", 2);
    game.Press("rotate5String");
    game.Wait(0.7f);
    game.Do("tap placeString");
    EXPECT_EQ(shelf.gameObject->GetLayer(), layer::kNoCollision);

    game.Restart();
    const auto& placed = game.The<Placeable>("Shelf");
    EXPECT_LT(glm::distance(placed.transform->Position(), Vec3(1, 0, 9)), 0.1f);
    EXPECT_NEAR(placed.transform->Yaw(), 275, 0.1f);
    EXPECT_TRUE(placed.isStationary && placed.store && !placed.rb);
    EXPECT_EQ(game.UnitsOnDisplay(), units);
    game.Do("check");
}

TEST(Placing, ThrownFurnitureLandsAtFullSizeAndSellsNothing) {
    Shopkeeper game;
    game.Do("give Shelf 0 9\nfill");
    auto& shelf = game.Lift<Placeable>("Shelf");
    game.Do("aim 1 0 9\nwait 0.5");
    // Lifted again before its units are back on sale.
    game.Press("placeString");
    Refs().player->PickUp(shelf);
    game.Wait(1.2f);
    game.Press("throwString");
    game.Wait(3);
    EXPECT_EQ(shelf.transform->LossyScale().y, 1);
    EXPECT_EQ(shelf.gameObject->GetLayer(), layer::kPickable);
    EXPECT_TRUE(Refs().storeProperties->IsInBoundary(MiddleOf(*shelf.gameObject)));
    EXPECT_FALSE(FindInWorld("Ghost") || game.Offers("placeString"));
    EXPECT_EQ(game.UnitsOnDisplay(), 0);
    game.Do("check");
}

// What the player holds is not in a customer's way, though the same carton on the floor is.
TEST(Carrying, ACartonInTheHandsLeavesRoomForSomeoneToStand) {
    Shopkeeper game;
    game.Do("give Beans 1 6\nwait 1");
    const Vec3 lying = game.The<ItemBox>("Beans").transform->Position();
    EXPECT_FALSE(CanStandAt(Flat(lying)));
    game.Do("walk 1 7.5");
    const Vec3 held = game.Lift<ItemBox>("Beans").transform->Position();
    EXPECT_TRUE(CanStandAt(Flat(held)));
}

// What is used with empty hands does nothing while they are full, and the player is told why at once, by a key or a
// tap alike.
TEST(Carrying, WhatWaitsForEmptyHandsSaysSo) {
    // The name sign hangs high: from under it, it is out of sight.
    const struct {
        const char *target, *from;
    } targets[] = {{"StoreBoard", "StoreBoard"},
                   {"StoreName", "0 -1.6"},
                   {"Computer", "Computer"},
                   {"CashierTable", "CashierTable"}};
    for (const auto& [target, from] : targets) {
        for (const char* press : {"key F", "touch down 9 960 540\ntouch up 9 960 540"}) {
            Shopkeeper game;
            game.Do("give Beans 1 1.2\nwalk 1 0.2");
            game.Lift<ItemBox>("Beans");
            game.Do(fmt::format("walk {}\naim {}\n{}\nwait 0.1", from, target, press));
            EXPECT_EQ(game.State()["toast"].String(), Strings().putDownFirst.Get()) << target << ", " << press;
            EXPECT_FALSE(Refs().storeProperties->isOpened);
            EXPECT_TRUE(Refs().player->pickupObject) << target << ", " << press;
        }
    }
}

}  // namespace
}  // namespace sl
