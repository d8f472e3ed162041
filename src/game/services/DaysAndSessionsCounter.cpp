/*
 * Loads the saved counts, adds this launch and writes them back. A second launch on the same day
 * leaves days alone and makes todaySession 2.
 */
#include "game/services/DaysAndSessionsCounter.h"

#include "engine/storage/Preferences.h"
#include "game/core/SaveKeys.h"
#include "platform/Platform.h"

namespace sl {

void DaysAndSessionsCounter::Start() {
    Preferences& prefs = Prefs();
    std::string lastDay = "N/A";
    if (!clearOnStart) {
        days = prefs.GetCount(saveKey::kActiveDays);
        sessions = prefs.GetCount(saveKey::kSessions);
        todaySession = prefs.GetCount(saveKey::kTodaySession);
        lastDay = prefs.GetString(saveKey::kLastSessionDay, lastDay);
    }
    // Any difference counts as a new day, including a clock set back; "N/A" makes the first launch
    // day 1.
    if (const std::string today = Host().device.today(); today != lastDay) {
        todaySession = 0;
        prefs.SetInt(saveKey::kActiveDays, ++days);
        prefs.SetString(saveKey::kLastSessionDay, today);
    }
    prefs.SetInt(saveKey::kTodaySession, ++todaySession);
    prefs.SetInt(saveKey::kSessions, ++sessions);
}

}  // namespace sl
