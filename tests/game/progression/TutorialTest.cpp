/*
 * Plays the tutorial as a new player, in order, out of order and broken off by a relaunch, and
 * checks that it gets to the first goal. The bot takes the game to a chosen step, and a test then
 * acts by itself through scripts, bot helpers or raised events. Progress is read from the
 * objective index and from the journal of analytics events. Other tests check the guides: the hand
 * on a control, the arrow in the world, and the hint that goes with them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/StockingSteps.h"
#include "game/progression/Tutorial.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Container.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreProperties.h"
#include "platform/builtin/Journal.h"
#include "playtest/Fingers.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Shelving.h"
#include "support/WholeGame.h"

namespace sl {

namespace {

// These are positions in the list of objectives, so they have to move with it when a step is added
// or taken out before them.
constexpr int kOrderStep = 7, kOpenStoreStep = 8, kFirstGoal = 11;
// The space at the end belongs here, because ReportedSteps puts one after each step.
constexpr char kSteps[] = "_language 0 _intro _name 1 2 3 4 5 6 7 8 9 10 11 ";

struct NewPlayer : WholeGame {
    explicit NewPlayer(uint64_t seed = 1) : WholeGame(AsNewPlayer{}, {.seed = seed}) {}

    int Objective() { return State()["objective"].Int(); }
    /// Both kinds of event, in the one order that they were sent in.
    std::string ReportedSteps() {
        std::string steps;
        // The journal is settled before its file is opened; read sooner, the file could lack the
        // latest events.
        Journal::Settle();
        std::ifstream lines(DataDir() / "analytics.jsonl");
        // Each line of the file is one JSON entry. Entries with other event names are passed over,
        // and the order of the file is kept.
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::Parse(line).value();
            const std::string event = entry["event"].String();
            if (event == "tutorial" || event == "first_experience_track")
                steps += entry["params"]["step"].String() + ' ';
        }
        return steps;
    }
};

/// The path of the control that the tutorial's hand is on.
std::string PointedAt() {
    // Stays empty when no hand is showing. The ripple sits on the hand and the hand on the
    // control, so the control is two levels above the ripple; a hand that is hidden, itself or by
    // a parent, is left out.
    std::string path;
    Scene::Current().Root().ForEach<UICircleZoomEffect>([&](const UICircleZoomEffect& ripple) {
        const Ref<GameObject> hand = ripple.gameObject->Parent();
        if (hand->name == "Hand" && hand->ActiveInHierarchy()) path = hand->Parent()->Path();
    });
    return path;
}

TEST(Tutorial, IsPlayedThroughByTouchOnAnySeedAndJourneyAndReportedInOrder) {
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 99}};
    for (const auto& [seed, journey] : cases) {
        NewPlayer game(seed);
        game.Do("wait 1");
        // The journey is chosen before the tutorial is played. Each one must lead to the same
        // first goal and send the same steps.
        Tuning().userJourney = journey;
        game.Do("bot tutorial\ncheck");
        EXPECT_EQ(game.Objective(), kFirstGoal);
        // The unscaled clock also runs while the game is paused, so time spent in lessons that
        // stop the game counts towards these ten minutes.
        EXPECT_LT(Time::UnscaledNow(), 600);
        EXPECT_THAT(Scene::Get<Localization>().MissingKeys(), testing::IsEmpty());
        EXPECT_EQ(game.ReportedSteps(), kSteps);
    }
}

TEST(Tutorial, GoesOnWhateverThePlayerDoesOutOfTurn) {
    NewPlayer game;
    // The starter carton goes at the bin, unopened.
    game.Do("ads none\nbot start");
    const Ref<ItemBox> carton = bot::Loose<ItemBox>().at(0);
    bot::Lift(game, carton);
    bot::Bin(game);
    game.Do("wait 2");
    // The unopened carton must survive the bin, since the later steps still need it.
    ASSERT_TRUE(carton);

    // The shelf is moved, and the shop opened long before that is asked for.
    const Ref<Container> shelf = bot::Loose<Container>().at(0);
    bot::Lift(game, shelf);
    // The bot takes over while the shelf is being carried, and must get to step 5 from there.
    game.Do("bot tutorial 5");
    bot::SetStoreOpen(game, true);
    game.Do("bot tutorial 8");
    for (ProductSO* product :
         {&Refs().storeDatabase->GetProduct("Cereal"), &Refs().storeDatabase->GetProduct("Pasta")}) {
        // At twenty times the market price the goods are far too dear, and the tutorial must reach
        // its end all the same.
        product->SetPrice(product->marketPrice * 20);
    }
    game.Do("bot tutorial\ncheck");
    EXPECT_EQ(game.Objective(), kFirstGoal);
}

TEST(Tutorial, ThePriceLessonPointsAtThePriceLabelOfTheFirstStockedFace) {
    NewPlayer game;
    game.Do("ads none\nbot tutorial 5\nwait 1");
    // As gives nothing when the current goal is of another kind, so the next line stops the test
    // before lesson is used.
    const auto lesson = Refs().objectiveManager->GetCurrentObjective().As<SetPriceItemTutorial>();
    ASSERT_TRUE(lesson);
    const Container& shelf = *bot::Loose<Container>().at(0);
    // The first area that holds a product, in the shelf's own order, is the one that the arrow has
    // to choose.
    const auto face = std::ranges::find_if(shelf.itemAreas, [](const auto& area) { return area->productData; });
    ASSERT_NE(face, shelf.itemAreas.end());
    const Ref<GameObject> arrow = lesson->Arrow();
    ASSERT_TRUE(arrow && arrow->ActiveSelf());
    const Vec3 label = (*face)->price->transform->Position();
    // The arrow hangs above the label, so the position on the floor plan is compared apart from
    // the height.
    EXPECT_LT(
        glm::distance(Vec2(arrow->transform->Position().x, arrow->transform->Position().z), Vec2(label.x, label.z)),
        0.1f);
    // This allows the arrow to be anywhere from level with the label to 0.4 above it.
    EXPECT_NEAR(arrow->transform->Position().y, label.y + 0.2f, 0.2f);

    // Only that face's price ends the lesson.
    const int step = game.Objective();
    // Takes the first area that is not the stocked face. Setting a price there must leave the step
    // as it is.
    const auto other = std::ranges::find_if(shelf.itemAreas, [&](const auto& area) { return area != *face; });
    ASSERT_NE(other, shelf.itemAreas.end());
    (*other)->itemSetPrice.Raise();
    EXPECT_EQ(game.Objective(), step);
    (*face)->itemSetPrice.Raise();
    EXPECT_EQ(game.Objective(), step + 1);
}

// The first time the Set Price button shows, a lesson dims the view round it. The arrow does not show through, and
// neither does the needle that stands in for an arrow under the interface, as it would point away from the button.
TEST(Tutorial, ALessonThatDimsTheViewHidesTheArrowAndItsNeedleUntilItGoes) {
    NewPlayer game;
    game.Do("ads none\nbot tutorial 5\nwait 1\nwalk -1.6 8.8\naim Shelf/Face0\nwait 1.5");
    ASSERT_TRUE(ReachControl("Skip"));
    const ArrowCompass& compass = *Scene::Current().Root().GetInChildren<ArrowCompass>();
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    EXPECT_FALSE(compass.needle->ActiveSelf());
    EXPECT_FALSE(compass.marker->gameObject->ActiveSelf());
    // The arrow is hidden by a scale of zero and stays active, unlike the needle and the marker,
    // so its scale is what has to be checked.
    EXPECT_EQ(step->Arrow()->transform->LocalScale(), Vec3(0));
    game.Do("tap Skip\nwait 1");
    // With the lesson gone the arrow must be back, and on the price.
    EXPECT_EQ(game.ErrorOf("arrow Price"), "");

    // A control too small to hide it, lying across its shaft with both its ends clear, is still on it.
    const Json seen = game.Do("arrow");
    // Reads one end of the arrow as a point on the screen.
    const auto at = [&](const char* end) {
        const std::vector<Json> xy = seen[end].Items();
        return Vec2(xy[0].Float(), xy[1].Float());
    };
    const Vec2 middle = (at("point") + at("tail")) / 2.f;
    // The stripe is 20 wide and centred on the shaft, so its corners reach about 14 from the
    // middle. An arrow longer than 60 has ends more than 30 away, which keeps both of them clear.
    ASSERT_GT(glm::distance(at("point"), at("tail")), 60);
    GameObject& stripe = Refs().uiManager->consistentUI->gameObject->AddChild("Stripe");
    stripe.Add<Rect>(RectPlace().At(Anchor::BottomLeft, middle - 10.f).Size(20, 20));
    // The Button is what makes the stripe a control, and the frame after it lets the interface
    // take it in before the arrow is checked again.
    stripe.Add<Button>();
    game.Frames();
    EXPECT_THAT(game.ErrorOf("arrow"), testing::HasSubstr("the arrow crosses HUD/Consistent/Stripe"));
}

/// Nothing solid stands between the eye and the object.
bool InSight(const GameObject& object) {
    const Vec3 eye = Scene::Get<MainCamera>().Position(), there = object.transform->Position();
    // The ray goes one unit past the object's position, so it is not cut short before the surface.
    // The first solid thing hit must be the object or something under it; triggers are ignored,
    // and hitting nothing counts as not in sight.
    const auto hit = Physics::Raycast(eye, glm::normalize(there - eye), glm::distance(eye, there) + 1, LayerMask::All(),
                                      Triggers::Ignore);
    return hit && hit->gameObject->IsUnder(object);
}

TEST(Tutorial, TheFirstOrderLandsInSightAndTheLessonsLeadToItThenToTheShelfThenToTheSign) {
    NewPlayer game;
    game.Do("ads none\nbot tutorial 8\nwait 2");
    ASSERT_EQ(game.Objective(), kOpenStoreStep);
    // Empty boxes are left out, so the starter carton, unpacked by now, is not taken for the
    // delivery.
    const auto cartons = bot::Loose<ItemBox>([](const ItemBox& box) { return !box.itemList.empty(); });
    ASSERT_EQ(cartons.size(), 1u);
    const Ref<ItemBox> delivery = cartons.front();
    const auto step = Refs().objectiveManager->GetCurrentObjective().As<ObjectTurorial>();
    // Asks the game again at each call, since the target changes as the carton is lifted and
    // unpacked.
    const auto arrowTarget = [&] { return game.Do("arrow")["target"].String(); };

    // Turning from the computer to it, the player sees it under its arrow, clear of the interface.
    const Vec3 place = delivery->transform->Position();
    game.Do(fmt::format("aim {:.2f} {:.2f} {:.2f}", place.x, place.y, place.z));
    EXPECT_TRUE(InSight(*delivery->gameObject));
    EXPECT_EQ(game.ErrorOf("arrow"), "");
    EXPECT_EQ(arrowTarget(), delivery->gameObject->name);
    // Hints are compared by address, which tells which of the step's strings is in use whatever
    // the language. This one, for fetching the carton, must be neither the step's plain hint nor
    // the one shown while carrying it to the shelf.
    const LocalizedString& fetch = step->Hint();
    EXPECT_NE(&fetch, &step->hint);

    bot::Lift(game, delivery);
    // The carton in hand must turn the arrow to the shelf that has a place for its product.
    const Ref<ItemArea> face = bot::FaceFor(*delivery->productData);
    ASSERT_TRUE(face);
    EXPECT_EQ(arrowTarget(), face->container->gameObject->name);
    EXPECT_NE(&step->Hint(), &fetch);
    EXPECT_NE(&step->Hint(), &step->hint);

    bot::Unpack(game, face);
    game.Do("wait 1");
    // Once the goods are on the shelf the arrow must turn to the sign.
    EXPECT_EQ(arrowTarget(), Refs().storeProperties->storeBoard->gameObject->name);
    // The sign takes empty hands.
    EXPECT_EQ(&step->Hint(), &step->carryingHint);
    bot::SetAside(game);
    EXPECT_EQ(&step->Hint(), &step->hint);
    // The guidance for fetching, shelving and opening all belongs to one step, so the index has
    // not moved.
    EXPECT_EQ(game.Objective(), kOpenStoreStep);
    // From the shelves the sign is far, and a marker stands in for its arrow: wherever the view turns, never on the
    // interface.
    game.Do("walk -1.6 8.5");
    // Sweeps 17 by 9 directions of view. Steps of 0.5 are exact in a float, so both ends of each
    // range are included.
    for (float x = -4; x <= 4; x += 0.5f) {
        for (float y = -2.5f; y <= 1.5f; y += 0.5f) {
            game.Do(fmt::format("aim {} {} 1.9", x, y));
            EXPECT_EQ(game.ErrorOf("arrow"), "") << x << ", " << y;
        }
    }
}

TEST(Tutorial, APlayerWithNoCashLeftIsNotAskedToOrder) {
    NewPlayer game;
    game.Do("ads none\nbot tutorial 6\nwait 1\nbot start");
    // Adds the difference, which leaves exactly 1 in cash whatever the tutorial has paid or cost
    // so far.
    Refs().storeDatabase->AddCash(1 - Refs().storeDatabase->cash, "Decor");
    game.Do("tap Shortcuts/Shop\nwait 1");
    // Opening the shop without enough money must count the order step as done.
    EXPECT_EQ(game.Objective(), kOrderStep + 1);
}

TEST(Tutorial, TheHandAloneLeadsFromACartThatIsTooDearToAnOrder) {
    NewPlayer game;
    game.Do("ads none\nbot tutorial 6\nwait 1\nbot start\ntap Shortcuts/Shop\nwait 1");
    // Five cartons make the cart too dear, and the bank tab then takes the player away from it.
    // From here on only the hand is followed.
    for (int carton = 0; carton < 5; ++carton) game.Do("tap Cereal/Foot/Add");
    game.Do("tap BankTab\nwait 1");
    // Stops as soon as an order is on its way. The limit of eight taps ends the loop when the hand
    // leads in circles, and the last check then fails.
    for (int taps = 0; taps < 8 && Refs().deliverer->Undelivered().empty(); ++taps) {
        game.Do("tap " + PointedAt() + "\nwait 1");
    }
    // The step ends with the delivery and not with the order, so the truck gets time to arrive.
    game.Do("wait 20");
    EXPECT_EQ(game.Objective(), kOrderStep + 1);
}

TEST(Tutorial, AQuitAtAnyPointLeadsToTheFirstGoalWithOneShelf) {
    // The quits come almost at once, at the start of play, halfway and close to the end.
    for (const char* script : {"wait 0.1", "bot start", "bot tutorial 5", "bot tutorial 10"}) {
        NewPlayer game;
        game.Do(std::string(script) + "\nrelaunch");
        // The steps are read after the relaunch and again after playing on; they must be the same,
        // so a tutorial that was broken off is not taken up again.
        const std::string reported = game.ReportedSteps();
        game.Do("bot start\ncheck");
        EXPECT_EQ(game.ReportedSteps(), reported);
        EXPECT_EQ(game.Objective(), kFirstGoal) << script;
        EXPECT_FALSE(game.State()["inTutorial"].Bool());
        // The player must have one shelf wherever the quit came: not none, and not a second one
        // beside the first.
        EXPECT_EQ(bot::Loose<Container>().size(), 1u) << script;
    }
}

}  // namespace

}  // namespace sl
