/*
 * Puts panels, lessons and a crowded HUD on a running game and checks what the player can still
 * reach. Each test first builds its own Shopkeeper or WholeGame, because the helpers work on the
 * current scene. Panels and buttons are then shown, time is moved on with Wait or a script, and
 * the controls are probed. FreeToPlay gives the verdict for the tests on panels and lessons, and
 * ExpectNoControlsOverlap gives it for the layout.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Inspection.h"
#include "game/core/InputManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/hud/ChangeStoreName.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/Modal.h"
#include "game/hud/StoreCleanBar.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

// Each call adds a new object under the root, so a panel put on it can be destroyed or switched
// off without touching the other panels.
Component& NewOwner() {
    return Scene::Current().Root().AddChild("Owner").Add<Component>();
}

// Touch and time are checked together: a panel that gives the controls back but leaves the clock
// stopped or slowed still counts as not free.
bool FreeToPlay() {
    return ReachControl("Joystick") && ReachControl("Settings") && Time::Scale() == 1;
}

TEST(Screens, TheControlsComeBackWithTheLastPanelWhateverTheOrder) {
    Shopkeeper game;
    game.Do("ads none");
    constexpr Takes kPanels[] = {kDialog, kCloseUp, kPausingFullScreen};
    // This has to start sorted. next_permutation reports found as false when it wraps round to 0 1
    // 2, so starting there runs all six orders once.
    int order[] = {0, 1, 2};
    do {
        std::vector<Ref<GameObject>> panels;
        for (const Takes takes : kPanels) panels.push_back(NewOwner().gameObject->Add<Modal>(takes).gameObject);
        for (const int leaving : order) {
            game.Wait(0.1f);
            // This is checked before each panel leaves, so on the third turn it proves that a
            // single remaining panel still holds the controls.
            EXPECT_TRUE(InputManager::instance->disableInput);
            // The middle panel is destroyed and the other two are only switched off, so every
            // order mixes both ways of leaving.
            leaving == 1 ? Destroy(panels[leaving]) : panels[leaving]->SetActive(false);
        }
        game.Wait(0.5f);
        EXPECT_TRUE(FreeToPlay()) << order[0] << order[1] << order[2];
    } while (std::ranges::next_permutation(order).found);
}

TEST(Screens, APanelThatPausesBehindTheShutterCanStillBeAnswered) {
    Shopkeeper game;
    BlackTransitionScreen& shutter = *Refs().uiManager->blackTransitionScreen;
    // Show reports whether the request was taken. The callback brings up the panel while the
    // shutter is running, and the next line asks again before the first request has ended.
    EXPECT_TRUE(shutter.Show({shutter, [] { Refs().uiManager->fireNoti->SetActive(true); }}));
    EXPECT_FALSE(shutter.Show({shutter, [] { ADD_FAILURE() << "a second request is dropped"; }}));
    game.Wait(3);
    // The shutter is still running here, so the tap on OK has to reach the panel through it. If it
    // did not, the game would stay held and FreeToPlay would fail.
    EXPECT_TRUE(shutter.Running());
    game.Do("tap OK\nwait 1.5");
    EXPECT_TRUE(FreeToPlay());
}

TEST(Screens, AButtonsLessonGivesTheControlsBackHoweverItEndsAndIsShownOnce) {
    Shopkeeper game;
    // The lesson can end by pressing the button it teaches, by skipping it, or by the button being
    // hidden under it.
    const std::function<void(ContextButton&)> endings[] = {[&](ContextButton&) { game.Do("tap placeString"); },
                                                           [&](ContextButton&) { game.Do("tap Skip"); },
                                                           [](ContextButton& button) { button.Hide(); }};
    for (const auto& end : endings) {
        // The saved flag is cleared for each ending. Otherwise the lesson shown for the first
        // ending would count for the next, and the first Show there would bring none.
        Refs().saveManager->tutorialSaveData.place = false;
        ContextButton button;
        for (const bool firstTime : {true, false}) {
            button.Show(Strings().placeString, Refs(), [] {}, {.tutorial = kPlaceTutorial});
            game.Wait(0.5f);
            // On the first showing the lesson must hold the controls, and on the second, with the
            // same button and options, it must not appear at all.
            ASSERT_EQ(FreeToPlay(), !firstTime);
            if (firstTime) end(button);
            game.Frames(2);
            EXPECT_TRUE(FreeToPlay());
            // After the third ending this hides a button that is hidden already, so a repeated
            // Hide has to do no harm.
            button.Hide();
        }
    }
}

TEST(Screens, NumberKeysPressTheButtonsInTheirPlacesButNotThroughAPanel) {
    Shopkeeper game;
    std::string pressed;
    ContextButton first, second, fixed;
    first.Show(Strings().throwString, Refs(), [&] { pressed += "throw "; });
    second.Show(Strings().openString, Refs(), [&] { pressed += "open "; });
    // Slots count from zero, so slot 3 answers to key 4. Key 3 finds no button, which is why four
    // presses leave only three words in pressed.
    fixed.Show(Strings().takeString, Refs(), [&] { pressed += "take "; }, {.slot = 3});
    // A new label keeps the old one's place.
    first.Show(Strings().closeString, Refs(), [&] { pressed += "close "; });
    game.Do("wait 0.1\nkey 1\nkey 2\nkey 3\nkey 4");
    // With this panel open key 1 must do nothing. A press that got through would add a second
    // "close " to the end.
    Refs().changeStoreName->Open();
    game.Do("wait 0.5\nkey 1");
    EXPECT_EQ(pressed, "close open take ");
}

/// As much as the HUD ever shows at once, with the longest words.
void CrowdTheHud(std::array<ContextButton, 4>& buttons) {
    const LocalizationStringManager& s = Strings();
    const LocalizedString* labels[] = {&s.setPriceString, &s.withdraw, &s.rotate45String, &s.deposit};
    // labels is indexed by the size of buttons, so the two must stay the same length.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].Show(*labels[i], Refs(), [] {});
    UIManager& ui = *Refs().uiManager;
    ui.ShowInteractHint(s.pcString);
    ui.ShowInfoBox(true, &Refs().storeDatabase->GetProduct("Cereal"), 12, nullptr, ui.gameObject);
    ui.interactionBtn->gameObject->SetActive(true);
    ui.storeCleanBar->bar->SetActive(true);
    ui.smokeWarning->SetActive(true);
    ShowWarning(s.productTypeDoesntMatch);
}

// Compares the areas of all visible controls pair by pair and names both paths when two of them
// share any space.
void ExpectNoControlsOverlap() {
    const auto controls = VisibleControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Stopping below i takes each pair once and never sets a control against itself, which
        // would overlap. Three controls give the pairs 1-0, 2-0 and 2-1.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(controls[i].area.Within(controls[j].area).Empty())
                << controls[i].control->gameObject->Path() << " and " << controls[j].control->gameObject->Path();
        }
    }
}

TEST(Screens, TheFullestHudFitsEveryShapeOfScreenInEveryLanguage) {
    // With a height of 720 these widths give screens of 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
        WholeGame game({.size = {width, 720}});
        // The first "fits" checks the opening screen before play starts. The large sums then widen
        // the counters for the checks below.
        game.Do("wait 1\nfits\nbot start\nwait 3\ncheat cash 987654\ncheat energy 99999\ncheat level 50");
        Refs().player->SetEnabled(false);
        std::array<ContextButton, 4> buttons;
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(fmt::format("{} at {}", language.code, width));
            // The language changes before the HUD is filled, so the labels and the warning are
            // shown in the language under test.
            game.Do(fmt::format("language {}", language.code));
            CrowdTheHud(buttons);
            game.Wait(0.7f);
            EXPECT_EQ(game.ErrorOf("fits"), "");
            ExpectNoControlsOverlap();
        }
    }
}

}  // namespace
}  // namespace sl
