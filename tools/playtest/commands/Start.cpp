/*
 * Brings the game to the point where the player can move, by clearing hurdles until nothing has
 * held play up for a while. Hurdles register themselves in other files, and this loop tries them.
 */
#include "game/core/InputManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/TimeManager.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

constexpr float kPatienceSeconds = 120;
constexpr float kGlanceSeconds = 0.1f;
/// The opening dialogs follow one another with shorter gaps than this, as does the banner, which moves the joystick.
constexpr float kSettledSeconds = 2.5f;

bool Loaded() {
    // The panel may not exist yet, which counts as not loaded.
    return Refs().loadingPanel && Refs().loadingPanel->loaded;
}

bool InputDisabled() {
    return InputManager::instance && InputManager::instance->disableInput;
}

void GetStarted(Playtest& test, Arguments&, Json&) {
    const double giveUpAt = Time::UnscaledNow() + kPatienceSeconds;
    for (double lastHeldUp = Time::UnscaledNow(); Time::UnscaledNow() - lastHeldUp < kSettledSeconds;) {
        if (Time::UnscaledNow() > giveUpAt) FailCommand("the player never became free to move");
        test.Wait(kGlanceSeconds);
        // Stops at the first hurdle that acts, so the others wait for the next glance.
        const bool acted = std::ranges::any_of(Hurdle::All(), [&](const Hurdle* hurdle) { return hurdle->pass(test); });
        // Restarts the quiet period: if the last obstacle is seen at 4 seconds, the loop ends no
        // sooner than 6.5.
        if (acted || !Loaded() || InputDisabled() || Time::Scale() == 0) lastHeldUp = Time::UnscaledNow();
    }
}

void AddModes(Json& state) {
    state.Set("loaded", Loaded())
        .Set("paused", bool(TimeManager::instance->pause))
        .Set("inputDisabled", InputDisabled());
}

const Command kBotStart{"bot start", "", GetStarted};
const StateFields kModes{AddModes};

}  // namespace
}  // namespace sl
