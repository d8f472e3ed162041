/*
 * Drives the whole game's on-screen controls with scripted commands and raw finger events, then
 * checks the effect on the player, the settings, the store and the clock. The fixture launches a
 * fresh game for each test and brings it to the play view. Fingers are fed between frames, so a
 * press is seen before its movement, and a finger stays down until it is lifted.
 */
#include <gmock/gmock.h>

#include "engine/render/Lighting.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/InputManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/ChangeStoreName.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/world/CameraController.h"
#include "game/world/Player.h"
#include "playtest/Fingers.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

class Hud : public testing::Test {
protected:
    Hud() { game.Do("ads none\nbot start"); }

    // Members are initialised before the constructor's body runs, so the commands above already
    // have a game to act on.
    WholeGame game{{}, {{"FirstSession", 1}, {"DataConverted", 1}}};
};

TEST_F(Hud, TwoFingersWalkAndLookAtOnce) {
    const Vec3 start = Refs().player->transform->Position();
    const auto view = Refs().player->gameObject->GetInChildren<CameraController>();
    const float yaw = view->targetYaw;
    const Vec2 stick = ReachControl("Joystick").value();
    FeedFinger(1, TouchPhase::Began, stick);
    FeedFinger(2, TouchPhase::Began, {1000, 500});
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames();
        FeedFinger(1, TouchPhase::Moved, stick + Vec2(0, 150));
        // The second finger drags right by 8 a frame, from 1000 to 1232, while the first holds the
        // stick 150 off its centre.
        FeedFinger(2, TouchPhase::Moved, {1000 + 8 * frame, 500});
    }
    EXPECT_GT(glm::distance(start, Refs().player->transform->Position()), 0.8f);
    EXPECT_GT(DeltaAngle(yaw, view->targetYaw), 10);
}

TEST_F(Hud, SettingsApplyAtOnceAndSurviveARelaunch) {
    game.Do("tap Settings\nwait 1\ntap Music\ntap Sounds\ntap Graphics/Next");
    // The first pass checks the settings as just tapped, the second after a relaunch.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_TRUE(Refs().audioManager->MuteMusic());
        EXPECT_TRUE(Refs().audioManager->MuteSfx());
        EXPECT_EQ(Scene::Get<Lighting>().quality, 2);
        game.Do("relaunch\nwait 0.1");
    }
}

TEST_F(Hud, DeveloperKeysDoNothingUntilTheCheatsAreUnlocked) {
    game.Do("key Q\nkey 7");
    EXPECT_FALSE(game.State()["storeOpen"].Bool());
    // Read between the two rounds of the same keys, so 100 here shows that the locked round
    // changed nothing.
    const int energy = Refs().storeDatabase->energy;
    Refs().settingManager->cheatBtn->SetActive(true);
    game.Do("key Q\nkey 7");
    EXPECT_TRUE(game.State()["storeOpen"].Bool());
    EXPECT_EQ(energy, 100);
    EXPECT_NE(Refs().storeDatabase->energy, 100);
}

TEST_F(Hud, AHeldContextButtonRepeatsAndGoesWithItsOwner) {
    int presses = 0;
    Component& owner = Scene::Current().Root().AddChild("Owner").Add<Component>();
    ContextButton button;
    button.Show(Strings().takeString, owner, [&] { ++presses; });
    game.Wait(0.5f);
    FeedFinger(1, TouchPhase::Began, ReachControl("takeString").value());
    game.Wait(1);
    // One second of holding gives about ten presses, so the button repeats roughly every tenth of
    // a second.
    EXPECT_NEAR(presses, 10, 1);

    // The button object is still in scope and the finger still down; the owner's end alone must
    // take the control away.
    Destroy(owner.gameObject);
    game.Wait(0.5f);
    EXPECT_FALSE(ReachControl("takeString"));
}

TEST_F(Hud, AFingerThatSlidesOffAContextButtonLetsItGoAndTurnsTheView) {
    int presses = 0;
    Component& owner = Scene::Current().Root().AddChild("Owner").Add<Component>();
    ContextButton button;
    button.Show(Strings().takeString, owner, [&] { ++presses; });
    game.Wait(0.5f);
    const auto view = Refs().player->gameObject->GetInChildren<CameraController>();
    const float yaw = view->targetYaw;
    const Vec2 start = ReachControl("takeString").value();
    FeedFinger(1, TouchPhase::Began, start);
    for (int frame = 1; frame <= 40; ++frame) {
        game.Frames();
        // The finger moves 15 a frame and ends 600 to the left, well away from the button.
        FeedFinger(1, TouchPhase::Moved, start - Vec2(15.f * frame, 0));
    }
    // It acts on the press, and no more once the finger has left it, however long that stays down.
    const int pressed = presses;
    // A button still held would add about ten presses in this second.
    game.Wait(1);
    EXPECT_EQ(presses, pressed);
    EXPECT_LE(presses, 2);
    EXPECT_GT(std::abs(DeltaAngle(yaw, view->targetYaw)), 5);
    FeedFinger(1, TouchPhase::Ended, start - Vec2(600, 0));
}

TEST_F(Hud, TheKeypadAnswersOnlyWithANumber) {
    // Zero counts as a number. Empty text, two decimal points and sixty nines, which overflow a
    // float, give no answer.
    const std::pair<std::string, std::optional<float>> cases[] = {
        {"12.5", 12.5f}, {"0", 0}, {"", {}}, {"1.2.3", {}}, {std::string(60, '9'), {}}};
    for (const auto& [keys, expected] : cases) {
        std::optional<float> answer;
        NumpadKeyboard& keypad = *Refs().uiManager->numpadKeyboard;
        keypad.Init({keypad, [&](float value) { answer = value; }}, "$", "Amount");
        for (char key : keys) keypad.AddValue(key);
        game.Do("wait 1\ntap Keypad/Window/Body/OK");
        EXPECT_EQ(answer, expected) << keys;
        EXPECT_EQ(keypad.gameObject->ActiveSelf(), !expected) << keys;
        // A refused entry leaves the keypad open, with a callback that refers to this pass's
        // answer. It is closed before that variable goes out of scope.
        if (!expected) keypad.Cancel();
    }
}

TEST_F(Hud, TheStoresNameIsShownAsTyped) {
    OpenPanel(*Refs().changeStoreName->gameObject);
    game.Do("wait 1\ntap Body/Name\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntap Body/Confirm");
    EXPECT_EQ(game.State()["toast"].String(), Strings().storeNameEmpty.Get());
    // The refused empty name left the panel open, so typing goes on in it. The new name looks like
    // a markup tag, which a text with rich style on could swallow.
    game.Do("tap Body/Name\ntype <b>Bo\ntap Body/Confirm\nwait 1");
    EXPECT_EQ(Prefs().GetString("StoreName"), "<b>Bo");
    int signs = 0;
    Scene::Current().Root().ForEach<Text>([&](Text& text) {
        if (text.GetText() != "<b>Bo") return;
        ++signs;
        EXPECT_FALSE(text.Style().rich) << text.gameObject->Path();
    });
    // Guards against a loop that matched no text and so checked nothing.
    EXPECT_GE(signs, 2);
}

TEST_F(Hud, TypingReplacesTheSuggestedNameUnlessTheCursorWasMoved) {
    // The first typing replaces the whole suggestion and the next adds to it, giving Sunny. Moving
    // the cursor with End keeps the suggestion, so the mark is appended to UwU.
    for (const auto& [keys, expected] : {std::pair{"type Sun\ntype ny", "Sunny"}, {"key End\ntype !", "UwU!"}}) {
        // The first pass saves Sunny, yet the second expects the suggested name again, so the flag
        // is cleared each time.
        Refs().storeDatabase->storeNameChanged = false;
        Refs().changeStoreName->Open();
        game.Do(fmt::format("wait 1\ntap Body/Name\n{}\nkey Enter\nwait 1", keys));
        EXPECT_EQ(Prefs().GetString("StoreName"), expected);
    }
}

TEST_F(Hud, TheSpeedUpNeedsAWholeAdAndEndsByItself) {
    // Closing the ad after one second earns nothing; the seven seconds left uncut below double the
    // speed.
    game.Do("ads ready\nwait 70\nbot start\ntap SpeedUp\nwait 1\ntap Corner/Close\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
    game.Do("tap SpeedUp\nwait 7\nads none");
    EXPECT_EQ(Time::Scale(), 2);
    game.Do("wait 300\nbot start");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace sl
