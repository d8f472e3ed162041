#pragma once

#include <thread>

#include "platform/builtin/InGameShell.h"

namespace sl {

/// Uses the desktop's own browser and file dialog.
class DesktopShell final : public InGameShell {
public:
    using InGameShell::InGameShell;

    /// A dialog that is still open from an earlier call is closed, and counts as cancelled.
    void PickFile(Callback<std::filesystem::path> picked) override;

private:
    bool Browse(const std::string& url) override;

    std::jthread dialog;
};

}  // namespace sl
