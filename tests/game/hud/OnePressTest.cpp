#include "engine/ui/Inspection.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/core/Money.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTab.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/progression/OnlineGift.h"
#include "game/progression/OnlineGiftMileStone.h"
#include "game/services/RateBox.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Deliverer.h"
#include "game/world/Interactable.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "platform/builtin/ServiceScreens.h"
#include "playtest/Checkout.h"
#include "playtest/Fingers.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

struct Overlay {
    std::string opening;
    const char* close;
    /// For a screen that play brings only after long, or by steps that depend on what happens: brings it on before
    /// the commands run.
    std::function<void()> open = {};
    /// What must be gone once it has closed, for a control that stays, as a lesson's slider does; by default the
    /// control itself.
    const char* gone = nullptr;
};

/// Whether a thing shows whose path ends in `name`.
bool Shows(std::string_view name) {
    bool shows = false;
    Scene::Current().Root().ForEach<Rect>([&](Rect& rect) {
        shows = shows || (rect.gameObject->ActiveInHierarchy() && rect.gameObject->Path().ends_with(name));
    });
    return shows;
}

/// The first price the player sets has a lesson of its own.
void ForgetTheFirstPrice() {
    Refs().saveManager->tutorialSaveData.setPrice = false;
}

/// Brings a customer who pays by card to the checkout, and types the price on its board.
void TypeWhatTheCardPays(WholeGame& game) {
    game.Do("bot start\nkey F9\nkey F9\nwalk CashierTable\naim CashierTable\nwait 60\nkey F\nwait 2");
    game.Do("serve-until card\nwait 1\nserve-step\nwait 1.5");
    const Text& typed = *Refs().uiManager->cashierTab->card->price;
    for (int key = 0; key < 8 && typed.GetText() != MoneyText(FirstCheckout().totalPrice); ++key) game.Do("serve-step");
}

/// Lists in `reached` whatever a press reaches from now on, control or thing in the world.
void ListenToEverything(Component& ear, std::vector<std::string>& reached) {
    Scene::Current().Root().ForEach<PointerArea>([&](PointerArea& control) {
        control.pressed.Subscribe(ear, [&reached, name = control.gameObject->Path()] { reached.push_back(name); });
    });
    Scene::Current().Root().ForEach<Interactable>([&](Interactable& thing) {
        thing.tapped.Subscribe(ear, [&reached, name = thing.gameObject->Path()] { reached.push_back(name); });
    });
}

/// Opens the screen, and closes it by a quick double click of the mouse on the control that closes it: the second
/// click lands on whatever the screen was covering, and must not reach it. `inOnePoll`, it comes as on a slow
/// machine, whole between two frames.
void CloseByADoubleClick(WholeGame& game, Component& ear, const Overlay& overlay, bool inOnePoll = false) {
    if (overlay.open) overlay.open();
    game.Do(fmt::format("{}\nwait 1", overlay.opening));
    const auto close = ReachControl(overlay.close);
    ASSERT_TRUE(close) << overlay.opening << " then " << overlay.close;
    // Whatever the screen hides or brings back when it goes: every control and every thing in the world.
    std::vector<std::string> reached;
    ListenToEverything(ear, reached);
    if (inOnePoll) {
        game.Do(fmt::format("click {} {} 2\nwait 1", close->x, close->y));
    } else {
        game.Do(fmt::format("click {0} {1}\nmouse down {0} {1}", close->x, close->y));
        for (const Touch& touch : Scene::Get<Input>().Touches()) {
            EXPECT_TRUE(touch.overUi) << overlay.opening << ": the world took the second press";
        }
        game.Do(fmt::format("mouse up {} {}\nwait 1", close->x, close->y));
    }
    if (overlay.gone) {
        EXPECT_FALSE(Shows(overlay.gone)) << overlay.opening;
    } else {
        EXPECT_FALSE(ReachControl(overlay.close)) << overlay.opening;
    }
    // A screen that was open already heard its own close.
    std::erase_if(reached, [&](const std::string& name) { return name.ends_with(overlay.close); });
    EXPECT_EQ(reached, std::vector<std::string>()) << overlay.opening;
    Scene::Current().Root().ForEach<PointerArea>([&](PointerArea& control) { control.pressed.Unsubscribe(ear); });
    Scene::Current().Root().ForEach<Interactable>([&](Interactable& thing) { thing.tapped.Unsubscribe(ear); });
}

/// Serves on until a customer pays in cash, and counts out all of the change but the last tap on OK.
void CountTheChange(WholeGame& game) {
    game.Do("serve-until cash\nwait 1\nserve-step\nwait 1.5");
    const CashierTable& table = FirstCheckout();
    const auto owed = [&table] { return RoundToCents(table.ChangeDue() - table.tray->Given()); };
    for (int key = 0; key < 12 && owed() > 0; ++key) game.Do("serve-step");
}

// Every screen that opens over the play view, closed by a quick double click of the mouse on the control that closes
// it: the second click lands on whatever the screen was covering, and must not reach it.
TEST(OnePress, ADoubleClickThatClosesAScreenReachesNothingBelow) {
    WholeGame game;
    game.Do("stage stocked\nbot start\nads ready");
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    std::string tenTapsOnTheTitle;
    for (int tap = 0; tap < 10; ++tap) tenTapsOnTheTitle += "tap SettingsPanel/Window/Header/Title\n";
    constexpr const char* kPriceEditor = "walk 0.6 8.8\naim Shelf/Face4\nwait 0.5\ntap setPriceString\nwait 1.5";
    const Overlay kOverlays[] = {
        {"wait 1\ntap Star4", "RateBox/Window/Body/SubmitSlot/Submit",
         [] { Refs().uiManager->rateBox->OpenRateBox(); }},
        {"ad rewarded", "Ad/Corner/Close"},
        {"ad interstitial", "Ad/Corner/Close"},
        {"tap Shop", "Computer/Close"},
        {"tap Decor", "Computer/Close"},
        {"tap Settings", "SettingsPanel/Window/Header/Close"},
        {"tap Gift", "GiftPanel/Window/Header/Close"},
        // Every gift is ready, so that a second claim would be paid.
        {"tap Gift\nwait 0.5\ntap OnlineGift1", "GiftClaim/Window/Body/Buttons/Claim",
         [] { Refs().onlineGift->SetOnlineTimer(Refs().onlineGift->giftMilestones.back()->GetTime()); }},
        {"wait 0", "GiftPanel/Window/Header/Close"},
        {"tap Shop\nwait 1\ntap Tabs/StoreTab\nwait 0.5\ntap Cereal/Foot/Add\ntap Store/Cart",
         "CartPanel/Drawer/Head/Back"},
        {"tap Tabs/DecorTab\nwait 1\ntap FloorOak/Showcase/Preview", "Carousel/Window/Side/Head/Back"},
        // A rewarded ad over the computer, whose own close sits where the ad's does.
        {"tap Tabs/BankTab\nwait 1\ntap Watch", "Ad/Corner/Close"},
        {"wait 0", "Computer/Close"},
        {"bot start\nwalk 0 -1.6\naim StoreName\nwait 0.5\nkey F", "StoreName/Window/Body/Confirm"},
        {"cheat exp 600", "LevelUp/Column/Reward/Buttons/Continue"},
        {"panel WhatsNew on", "WhatsNew/Window/Body/OK"},
        // These open over another screen, which their row leaves open for the next.
        {"tap Settings\ntap Language", "LanguagePanel/Window/Body/Continue"},
        {"wait 0", "SettingsPanel/Window/Header/Close"},
        {fmt::format("bot start\n{}\ntap PriceEditor/Edit\ntype 2.5", kPriceEditor), "Keypad/Window/Body/OK"},
        {"wait 0", "PriceEditor/Confirm"},
        {"wait 0", "CardBoard/OK", [&game] { TypeWhatTheCardPays(game); }},
        {"wait 0", "CashBoard/Actions/OK", [&game] { CountTheChange(game); }},
        {"bot start\ngive SlotMachine 2.55 8 270\nwalk 1.5 8\naim 2.55 1 8\nwait 0.6\ntap deposit\ntype 5",
         "Keypad/Window/Body/OK"},
        {"wait 1", "Delivery/ForEnergy",
         [] { Refs().deliverer->AddOders({Order(Refs().storeDatabase->GetItem("Pasta"), 1)}, false); }},
        {"wait 0", "Answers/Accept",
         [&ear] {
             ServiceScreens::instance->AskConsent({ear, [](bool) {}});
         }},
        {"tap Settings\nwait 1\n" + tenTapsOnTheTitle + "type 7", "Keypad/Window/Body/OK"},
        {"tap Cheats\nwait 1\ntap AddCash\ntype 5", "Keypad/Window/Body/OK",
         [] { Refs().settingManager->cheatBtn->SetActive(true); }},
        {"ads none", "CheatPanel/Window/Header/Close"},
        {"wait 0", "SettingsPanel/Window/Header/Close"},
        {"panel LitterLesson on", "LitterLesson/Window/Body/OK"},
        {"panel DataConverted on", "DataConverted/Window/Body/OK"},
        {"panel Spotlight on", "Spotlight/Card/OK"},
        {"panel FireLesson on", "FireLesson/Window/Body/OK"},
        {"wait 4", "DaySummary/Window/Body/Buttons/NoThanks", [] { Refs().uiManager->OpenDaySummaryPanel(); }},
        {"panel ShipmentLesson on\ntap Footer/NextPage\nwait 0.5\ntap Footer/NextPage", "Footer/NextPage"},
        // A context button's first-use lesson, skipped; then again, ended by the button it lifts. The shelf is filled
        // again, for the customers served above may have emptied the face.
        {"fill\nwalk 0.6 8.8\naim Shelf/Face4\nwait 1", "ButtonTutorial/Words/Skip", ForgetTheFirstPrice},
        {"aim 0.6 0.2 6\nwait 0.5\naim Shelf/Face4\nwait 1", "setPriceString", ForgetTheFirstPrice},
        {"wait 0", "PriceEditor/Confirm"},
        // Closed once its reward is earned, which also takes away the screen that it was watched for.
        {"ads ready\ncheat exp 3000\nwait 1\ntap LevelUp/Column/Reward/Buttons/ClaimX2\nwait 4.2", "Ad/Corner/Close"},
        // The interstitial that comes as a screen closes, with its close where the screen's gear was.
        {"wait 21\ntap Settings\nwait 1\ntap SettingsPanel/Window/Header/Close\nwait 0.5", "Ad/Corner/Close"},
        {"walk CashierTable\naim CashierTable\nwait 0.5\nkey F\nwait 21\ntap leaveString\nwait 1.5", "Ad/Corner/Close",
         [] { Refs().gameManager->firstCustomerInteracted = true; }},
        // Last, for a hired cashier lets the timed break come from then on. Each interstitial waits for the last to be
        // long gone.
        {"wait 0", "Ad/Corner/Close",
         [&game] {
             Tuning().adBreakCooldown = 1;
             Refs().storeProperties->RegisterCashier(1000, 0);
             game.Do("ad rewarded\ntap Ad/Corner/Close");
             game.WaitUntil([] { return ReachControl("Ad/Corner/Close").has_value(); }, 40);
         }},
    };
    for (const Overlay& overlay : kOverlays) CloseByADoubleClick(game, ear, overlay);
}

// On a slow machine a double click arrives whole between two frames, and the game takes it a press or a release a
// frame: by the clock its second press comes long after the first, and it is still the same double click.
TEST(OnePress, ADoubleClickThatArrivesInOneSlowFrameReachesNothingBelow) {
    WholeGame game;
    game.Do("stage stocked\nbot start\nads ready");
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    const Overlay kOverlays[] = {
        {"tap Settings", "SettingsPanel/Window/Header/Close"},
        {"ad rewarded", "Ad/Corner/Close"},
        {"tap Gift", "GiftPanel/Window/Header/Close"},
    };
    for (const char* pace : {"pace 2.5", "pace 4 0.3"}) {
        game.Do(pace);
        for (const Overlay& overlay : kOverlays) CloseByADoubleClick(game, ear, overlay, true);
    }
}

// A new player's first screens: the language, the consent form, the greeting, and the shop's name, which the look
// lesson follows.
TEST(OnePress, ADoubleClickOnANewPlayersFirstScreensReachesNothingBelow) {
    WholeGame game(WholeGame::AsNewPlayer{});
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    const Overlay kLessons[] = {
        {"wait 4", "LanguagePanel/Window/Body/Continue"},
        {"wait 2", "Answers/Accept"},
        {"wait 1", "Greeting/Window/Body/Begin"},
        // The look lesson comes up as the name is confirmed.
        {"tap StoreName/Window/Body/Name\ntype Sunny", "StoreName/Window/Body/Confirm"},
    };
    for (const Overlay& overlay : kLessons) CloseByADoubleClick(game, ear, overlay);
}

// The first-use lessons of the price editor and of the furniture order, each lifting a control out of its mask: the
// click that ends a step does not reach the next step's control, nor what the mask uncovers.
TEST(OnePress, ADoubleClickThatEndsAFirstUseLessonReachesNothingBelow) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("wait 6\ntap LanguagePanel/Window/Body/Continue\nwait 3\ntap Answers/Accept\nwait 1\ntap Begin\nwait 1");
    game.Do("tap StoreName/Window/Body/Confirm\nwait 1\nglance\nwait 1\nkey W 0.55\nkey S 0.55\nwait 1\nbot start");
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    const Overlay kLessons[] = {
        {"bot tutorial 5\nwait 2\nwalk -1.6 8.8\naim Shelf/Face0\nwait 3\ntap setPriceString\nwait 1.5",
         "PriceSlider",
         {},
         "PriceEditor/Mask"},
        {"wait 0", "PriceEditor/Confirm"},
        {"bot start\npanel FurnitureTutorial on\ntap Shop\nwait 1.5", "StoreTabs/FurnitureTab"},
        {"wait 0.5", "Shelf/Foot/Add"},
        {"wait 0.5", "Store/Cart", {}, "FurnitureTutorial/Mask"},
    };
    for (const Overlay& overlay : kLessons) CloseByADoubleClick(game, ear, overlay);
}

// The look and the move lessons close by themselves while the finger that practised is still down, and the next
// lesson opens: that finger lifting afterwards reaches nothing, not even the goals card's button.
TEST(OnePress, AFingerStillDownWhenItsLessonClosesReachesNothingAsItLifts) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("wait 6\ntap LanguagePanel/Window/Body/Continue\nwait 3\ntap Answers/Accept\nwait 1\ntap Begin\nwait 1");
    game.Do("tap StoreName/Window/Body/Confirm\nwait 1");
    const auto stick = ReachControl("Joystick");
    ASSERT_TRUE(stick);
    struct Practice {
        const char* lesson;
        Vec2 from, step;
    };
    const Practice kPractices[] = {{"LookLesson", {1100, 500}, {40, 0}}, {"MoveLesson", *stick, {0, -12}}};
    std::vector<std::string> reached;
    for (const Practice& practice : kPractices) {
        ASSERT_TRUE(Shows(practice.lesson));
        Vec2 at = practice.from;
        game.Do(fmt::format("touch down 7 {} {}", at.x, at.y));
        for (int frame = 0; frame < 300 && Shows(practice.lesson); ++frame) {
            // Out and back, eight steps each way.
            at += (frame / 8) % 2 ? -practice.step : practice.step;
            game.Do(fmt::format("touch move 7 {} {}\nwait 0.05", at.x, at.y));
        }
        EXPECT_FALSE(Shows(practice.lesson));
        game.Do("wait 0.5");
        Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
        reached.clear();
        ListenToEverything(ear, reached);
        // Lifted over the goals card's button, once that is up.
        if (const auto ok = ReachControl("Spotlight/Card/OK")) at = *ok;
        game.Do(fmt::format("touch move 7 {0} {1}\ntouch up 7 {0} {1}\nwait 1", at.x, at.y));
        EXPECT_EQ(reached, std::vector<std::string>()) << practice.lesson;
        Destroy(ear.gameObject);
    }
    EXPECT_TRUE(Shows("Spotlight/Card/OK")) << "the lift pressed the goals card's button";
}

// An ad closes by itself when its countdown ends. A click meant for its close button that comes a moment too late
// lands on the settings button below it, and must not open them.
TEST(OnePress, AClickThatComesJustAfterAScreenClosedByItselfReachesNothingBelow) {
    WholeGame game;
    game.Do("bot start\nads ready\nad interstitial\nwait 1");
    const auto close = ReachControl("Ad/Corner/Close");
    ASSERT_TRUE(close);
    bool opened = false;
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    for (const VisibleControl& visible : VisibleControls()) {
        if (visible.control->gameObject->name != "Settings") continue;
        visible.control->pressed.Subscribe(ear, [&opened] { opened = true; });
    }
    while (ReachControl("Ad/Corner/Close")) game.Frames();
    game.Do(fmt::format("click {} {}\nwait 1", close->x, close->y));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(ReachControl("SettingsPanel/Window/Header/Close"));
}

// Throw goes as it is pressed, uncovering the computer's desk behind it: the double click that threw the carton does
// not also sit the player down at the computer, while a tap there a moment later does.
TEST(OnePress, AControlThatGoesAsItIsPressedLetsItsDoubleClickReachNothingBelow) {
    WholeGame game;
    game.Do("stage stocked\nbot start\ngive Cereal -3 7.5\nwalk Cereal\naim Cereal\nwait 0.3\ntap Interact\nwait 1");
    game.Do("walk Computer\naim Computer\nwait 0.5\ntouch down 5 1000 600\ntouch move 5 900 600");
    game.Do("touch move 5 800 620\ntouch move 5 700 640\ntouch up 5 700 640\nwait 0.5");
    const auto throwing = ReachControl("throwString");
    ASSERT_TRUE(throwing);
    game.Do(fmt::format("click {0} {1}\nclick {0} {1}\nwait 1", throwing->x, throwing->y));
    EXPECT_FALSE(Refs().player->pickupObject) << "it threw";
    EXPECT_FALSE(InputManager::instance->disableInput);
    game.Do(fmt::format("click {} {}\nwait 1", throwing->x, throwing->y));
    EXPECT_TRUE(InputManager::instance->disableInput) << "the desk is under the button's place";
}

// Leave goes as it is pressed, and the joystick of the walking view comes back under its place: a player who double
// clicks it and keeps the button down does not walk.
TEST(OnePress, ADoubleClickOnLeaveDoesNotTakeTheJoystickBelow) {
    WholeGame game;
    game.Do("stage stocked\nbot start\nwalk CashierTable\naim CashierTable\nwait 0.5\nkey F\nwait 2");
    const auto leave = ReachControl("leaveString");
    ASSERT_TRUE(leave);
    game.Do(fmt::format("mouse down {0} {1}\nmouse up {0} {1}\nmouse down {0} {1}\nwait 0.3", leave->x, leave->y));
    EXPECT_FALSE(ReachControl("leaveString")) << "it left";
    EXPECT_EQ(InputManager::instance->move, Vec2());
    game.Do(fmt::format("mouse up {} {}", leave->x, leave->y));
}

// The one-press rule takes nothing from a player typing fast: a key pressed twice, and the key beside it or below it
// straight after, all count.
TEST(OnePress, QuickTapsOnKeysThatStayAllCount) {
    WholeGame game;
    game.Do("stage stocked\nbot start\nwalk 0.6 8.8\naim Shelf/Face4\nwait 0.5\ntap setPriceString\nwait 1.5");
    game.Do("tap PriceEditor/Edit\nwait 1");
    std::string clicks;
    for (const char* key : {"1", "1", "2", "5", "Delete", "4"}) {
        const auto point = ReachControl(fmt::format("Keypad/Window/Body/Keys/{}", key));
        ASSERT_TRUE(point) << key;
        clicks += fmt::format("click {} {}\n", point->x, point->y);
    }
    game.Do(clicks);
    EXPECT_EQ(Refs().uiManager->numpadKeyboard->value->GetText(), "$1124");
}

// SDL can be asked, through its environment, to copy each mouse press as a touch; the game's window says no, and
// the tool's mouse sends that copy beside every press all the same. The game still feels one.
TEST(OnePress, AMousePressIsOneTouchEvenWhenTheDesktopCopiesIt) {
    WholeGame game;
    game.Do("bot start\nmouse down 960 600");
    EXPECT_EQ(Scene::Get<Input>().Touches().size(), 1u);
    game.Do("mouse up 960 600");
}

}  // namespace
}  // namespace sl
