/*
 * Reports the current notification, day and hour, sets the graphics quality, and gets a playtest
 * past the dialogs that stand in its way.
 */
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

void AddHud(Json& state) {
    state.Set("toast", Refs().uiManager->notification->Message())
        .Set("day", Refs().daynightManager->days)
        .Set("hour", Refs().daynightManager->hours);
}

bool PassDialogs(Playtest& test) {
    if (ReachControl("StoreName/Window/Body/Confirm")) {
        Tap(test, "StoreName/Window/Body/Name");
        // The tap before this must give the name field the focus, because the type command fails
        // when no text field has it.
        test.Run("type Sunny");
        return TryTap(test, "StoreName/Window/Body/Confirm");
    }
    constexpr const char* kWaysOut[] = {"LanguagePanel/Window/Body/Continue", "Window/Header/Close",
                                        "WhatsNew/Window/Body/OK", "DataConverted/Window/Body/OK"};
    return std::ranges::any_of(kWaysOut, [&](const char* name) { return TryTap(test, name); });
}

const Command kQuality{"quality", "LEVEL", [](Playtest&, Arguments& args, Json&) {
                           // OneOf gives a position in the list, which here equals the digit
                           // typed.
                           Refs().settingManager->SetGraphic(args.OneOf({"0", "1", "2", "3"}));
                       }};
const StateFields kHud{AddHud};
const Hurdle kDialogs{PassDialogs};

}  // namespace
}  // namespace sl
