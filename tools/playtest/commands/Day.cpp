/*
 * Lets a playtest jump to an hour of the day, stage a stocked store late in the evening, and get
 * past the screens for prizes and accounts.
 */
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

void SetHour(Playtest& test, float hour) {
    Refs().daynightManager->dayNightCycleVipPro->StartDay(hour);
    test.Frames();
}

void StageNight(Playtest& test, Arguments&, Json&) {
    test.Run("stage stocked");
    SetHour(test, 20.9f);
}

bool PassPrizesAndAccounts(Playtest& test) {
    // Stops at the first tap that succeeds, so one call gets past one screen at most.
    return TryTap(test, "Reward/Buttons/Continue") || TryTap(test, "TapToContinue") || TryTap(test, "Buttons/NoThanks");
}

const Command kHour{"hour", "HOUR", [](Playtest& test, Arguments& args, Json&) { SetHour(test, args.Real()); }};
const Command kStageNight{"stage night", "", StageNight};
const Hurdle kPrizesAndAccounts{PassPrizesAndAccounts};

}  // namespace
}  // namespace sl
