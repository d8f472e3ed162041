#include "content/OutsideServices.h"

#include "content/screens/services/BuiltInScreens.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "game/services/GDPRScript.h"
#include "game/services/LogANR.h"
#include "game/services/TrackingEvent.h"

namespace sl {

void BuildOutsideServices(GameObject& root) {
    // On an object of its own, which is kept across a reload.
    root.AddChild("Ads").Add<AdsManagerAdmob>();

    GameObject& reports = root.AddChild("Reports");
    reports.Add<DaysAndSessionsCounter>();
    reports.Add<TrackingEvent>();
    reports.Add<CheckTimePush>();
    reports.Add<GDPRScript>();
    reports.Add<LogANR>();

    BuildBuiltInScreens(root);
}

}  // namespace sl
