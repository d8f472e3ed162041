#pragma once

#include "engine/scene/Component.h"

namespace sl {

struct ExitRecord;

/// Passes the records of earlier runs that ended badly on to the crash reporter, when the tuning asks for it.
class LogANR final : public Component {
    void Start() override;
    void FetchIfEnabled();
    Routine IE_Fetch();
    void Report(const std::vector<ExitRecord>& records);
};

}  // namespace sl
