#include "engine/ui/Inspection.h"
#include "engine/ui/PointerArea.h"
#include "game/core/InputManager.h"
#include "game/core/SceneReferences.h"
#include "playtest/Fingers.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

struct Overlay {
    const char* opening;
    const char* close;
};

// Every screen that opens over the play view, closed by a quick double click of the mouse on the control that closes
// it: the second click lands on whatever the screen was covering, and must not reach it.
TEST(OnePress, ADoubleClickThatClosesAScreenReachesNothingBelow) {
    WholeGame game;
    game.Do("bot start\nads ready");
    constexpr Overlay kOverlays[] = {
        {"ad rewarded", "Ad/Corner/Close"},
        {"ad interstitial", "Ad/Corner/Close"},
        {"tap Shop", "Computer/Close"},
        {"tap Decor", "Computer/Close"},
        {"tap Settings", "SettingsPanel/Window/Header/Close"},
        {"tap Gift", "GiftPanel/Window/Header/Close"},
        {"walk 0 -1.6\naim StoreName\nwait 0.5\nkey F", "StoreName/Window/Body/Confirm"},
        {"cheat exp 600", "LevelUp/Column/Reward/Buttons/Continue"},
        {"panel WhatsNew on", "WhatsNew/Window/Body/OK"},
    };
    Component& ear = Scene::Current().Root().AddChild("Ear").Add<Component>();
    for (const Overlay& overlay : kOverlays) {
        std::vector<std::string> reached;
        for (const VisibleControl& visible : VisibleControls()) {
            const std::string name = visible.control->gameObject->Path();
            visible.control->pressed.Subscribe(ear, [&reached, name] { reached.push_back(name); });
        }
        game.Do(fmt::format("{}\nwait 1", overlay.opening));
        reached.clear();
        const auto close = ReachControl(overlay.close);
        ASSERT_TRUE(close) << overlay.opening;
        game.Do(fmt::format("click {0} {1}\nclick {0} {1}\nwait 1", close->x, close->y));
        EXPECT_FALSE(ReachControl(overlay.close)) << overlay.opening;
        EXPECT_EQ(reached, std::vector<std::string>()) << overlay.opening;
        EXPECT_EQ(InputManager::instance->look, Vec2()) << overlay.opening;
        for (const VisibleControl& visible : VisibleControls()) visible.control->pressed.Unsubscribe(ear);
    }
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

// The desktop can be asked, through its environment, to copy each mouse press as a touch. The game still feels one.
TEST(OnePress, AMousePressIsOneTouchEvenWhenTheDesktopCopiesIt) {
    // Asked for this test alone, even when it fails half way.
    struct Asking {
        Asking() { setenv("SDL_MOUSE_TOUCH_EVENTS", "1", 1); }
        ~Asking() { unsetenv("SDL_MOUSE_TOUCH_EVENTS"); }
    } asking;
    WholeGame game;
    game.Do("bot start\nmouse down 960 600");
    EXPECT_EQ(Scene::Get<Input>().Touches().size(), 1u);
    game.Do("mouse up 960 600");
}

}  // namespace
}  // namespace sl
