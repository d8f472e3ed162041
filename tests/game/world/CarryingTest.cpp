#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/customers/StandingRoom.h"
#include "game/world/CameraController.h"
#include "game/world/ItemBox.h"
#include "game/world/Placeable.h"
#include "game/world/StoreProperties.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

constexpr Vec2 kMiddle{960, 540};

/// Where a finger is on a frame of its press, in pixels from where it landed.
using Path = Vec2 (*)(float seconds, int frame);

Vec2 Still(float, int) {
    return {};
}
template <int kPixels>
Vec2 Shifted(float, int) {
    return {kPixels, -kPixels / 2};
}
/// A pixel to and fro on every frame.
Vec2 Trembling(float, int frame) {
    return {frame % 2, 0};
}
template <int kPixelsASecond>
Vec2 Dragged(float seconds, int) {
    return {kPixelsASecond * seconds, 0};
}
Vec2 SlidOff(float seconds, int) {
    return {seconds > 0 ? 600 : 0, 0};
}

// Every pace from a struggling machine to a fast one, with uneven frames among them: a frame's length must not decide
// whether a press was a tap, a hold or a look around.
TEST(Pointing, TellsTapsFromHoldsAndFromLookingAroundAtAnyPace) {
    Shopkeeper game;
    game.Do("give Shelf 0 9");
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
    const CameraController& view = *Refs().player->gameObject->Get<CameraController>();

    const struct {
        const char* name;
        bool holdRequired;
        float seconds;
        Path path;
        const char* expected;
        bool turns = false;
        /// Landing beside the shelf, rather than on it.
        bool beside = false;
    } cases[] = {
        {"a still tap", false, 0.1f, Still, "tap"},
        {"a still press", false, 0.6f, Still, "tap"},
        {"a tap on what can be held", true, 0.1f, Still, "tap"},
        {"a press too long to tap and too short to hold", true, 0.5f, Still, ""},
        // A hold counts from the first frame that sees the finger: on slow frames it must last a little longer.
        {"a hold", true, 1.5f, Still, "hold"},
        {"a tap that wiggles a pixel", false, 0.1f, Shifted<1>, "tap"},
        {"a tap that wiggles three pixels", false, 0.3f, Shifted<3>, "tap"},
        {"a hold that wiggles two pixels", true, 1.5f, Shifted<2>, "hold"},
        {"a short trembling tap", false, 0.1f, Trembling, "tap"},
        {"a finger that trembles for a second", false, 1, Trembling, ""},
        {"a slow drag", false, 1, Dragged<60>, "", true},
        {"a drag", false, 0.5f, Dragged<600>, "", true},
        {"a flick", false, 0.25f, Dragged<2000>, "", true},
        {"a press that slides off", false, 0.6f, SlidOff, "", true},
        {"a press that lands beside it", false, 0.6f, Still, "", false, true},
    };
    const struct { float rate, jitter; } paces[] = {{4, 0}, {8, 0.1f}, {30, 0}, {60, 0}, {120, 0.01f}};
    for (const auto& pace : paces) {
        for (const auto& c : cases) {
            const std::string where = fmt::format("{} at {} frames a second", c.name, pace.rate);
            game.Do("pace 60\naim Shelf\nwait 0.7");
            game.Do(fmt::format("pace {} {}", pace.rate, pace.jitter));
            heard.clear();
            shelf.holdRequired = c.holdRequired;
            Input& input = Scene::Get<Input>();
            const Vec2 landing = input.screen.size * Vec2(c.beside ? 0.8f : 0.5f, 0.5f);
            const float yaw = view.targetYaw;
            input.FeedTouch(0, TouchPhase::Began, landing);
            // Down for a frame at least, as every press is.
            const double landed = Time::UnscaledNow();
            int frame = 0;
            do {
                game.Frames();
                input.FeedTouch(0, TouchPhase::Moved, landing + c.path(float(Time::UnscaledNow() - landed), ++frame));
            } while (Time::UnscaledNow() - landed < c.seconds);
            input.FeedTouch(0, TouchPhase::Ended, landing + c.path(c.seconds, frame));
            game.Frames(2);
            EXPECT_EQ(heard, c.expected) << where;
            if (c.turns) {
                EXPECT_NE(view.targetYaw, yaw) << where;
            }
            game.Wait(0.7f);
        }
    }

    // A touch on a panel must not reach the shelf behind.
    game.Do("pace 60\naim Shelf");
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
