#include "game/services/DaysAndSessionsCounter.h"

#include "engine/storage/Preferences.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr char kDays[] = "days";
constexpr char kSessions[] = "sessions";
constexpr char kTodaySession[] = "todaySession";
constexpr char kLastDay[] = "last_Session_Day";

}  // namespace

void DaysAndSessionsCounter::Start() {
    Preferences& prefs = Prefs();
    std::string lastDay = "N/A";
    if (!clearOnStart) {
        days = prefs.GetInt(kDays);
        sessions = prefs.GetInt(kSessions);
        todaySession = prefs.GetInt(kTodaySession);
        lastDay = prefs.GetString(kLastDay, lastDay);
    }
    if (const std::string today = Host().device.today(); today != lastDay) {
        todaySession = 0;
        prefs.SetInt(kDays, ++days);
        prefs.SetString(kLastDay, today);
    }
    prefs.SetInt(kTodaySession, ++todaySession);
    prefs.SetInt(kSessions, ++sessions);
}

}  // namespace sl
