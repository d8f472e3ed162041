#include "game/services/LogANR.h"

#include <fmt/core.h>

#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"

namespace sl {

void LogANR::Start() {
    // On the first frame the switch still has its built-in value, which is off.
    Tuning().OnFetchDone.Subscribe(*this, &LogANR::FetchIfEnabled);
    FetchIfEnabled();
}

void LogANR::FetchIfEnabled() {
    if (Tuning().activeLogANR != 0) StartRoutine(IE_Fetch());
}

Routine LogANR::IE_Fetch() {
    co_await RealSeconds(1);
    Host().exitRecords->Fetch({*this, &LogANR::Report});
}

void LogANR::Report(const std::vector<ExitRecord>& records) {
    if (Tuning().activeLogANR == 0) return;
    for (const ExitRecord& record : records) {
        Host().crashReporter->LogException(
            fmt::format("Exception : {} - Reason : {} - ID : {}", record.Description, record.Reason, record.ID));
    }
}

}  // namespace sl
