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

bool PassNotices(Playtest& test) {
    return TryTap(test, "LanguagePanel/Window/Body/Continue") || TryTap(test, "WhatsNew/Window/Body/OK") ||
           TryTap(test, "DataConverted/Window/Body/OK");
}

const Command kQuality{"quality", "LEVEL", [](Playtest&, Arguments& args, Json&) {
                           Refs().settingManager->SetGraphic(args.OneOf({"0", "1", "2", "3"}));
                       }};
const StateFields kHud{AddHud};
const Hurdle kNotices{PassNotices};

}  // namespace
}  // namespace sl
