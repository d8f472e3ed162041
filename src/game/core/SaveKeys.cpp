/*
 * Tells whether the game uses a preference key itself, so that a catalog entry saved under its own
 * name cannot overwrite it. Fixed keys are compared whole, while keys built with a date, a version
 * or a launch name are matched by their constant part.
 */
#include "game/core/SaveKeys.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "game/services/Constants.h"
#include "game/services/RemoteConfigControl.h"

namespace sl::saveKey {

bool IsReserved(std::string_view key) {
    constexpr std::string_view kFixed[] = {kDataConverted,
                                           kFirstSession,
                                           kMoney,
                                           kEnergy,
                                           kStoreLevel,
                                           kExp,
                                           kDay,
                                           kStoreName,
                                           kObjectiveIndex,
                                           kObjectiveProgress,
                                           kSettings,
                                           kTutorials,
                                           kWorld,
                                           kUnreadableWorld,
                                           kSetPriceTutorial,
                                           kFurnitureOrderTutorial,
                                           kConsent,
                                           kActiveDays,
                                           kSessions,
                                           kTodaySession,
                                           kLastSessionDay};
    if (std::ranges::count(kFixed, key) || key == Localization::kPreference) return true;
    if (key == Constants::CPA_COUNT_FULLADS || key == Constants::CPA_COUNT_REWARDADS) return true;
    // The empty version leaves the bare prefix, so "FirstSessionThisVersion" followed by any
    // version is caught.
    if (key.starts_with(kOnlineGiftTime) || key.starts_with(FirstSessionOf(""))) return true;
    // Here the varying part comes first, so the constant part is a suffix: every name ending in
    // "SessionSended" is reserved.
    return key.ends_with(LaunchMilestoneSent("")) || RemoteConfigControl::IsKey(key);
}

}  // namespace sl::saveKey
