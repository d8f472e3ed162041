#include "platform/builtin/InGameShell.h"

#include "engine/text/LocalizedString.h"
#include "platform/Http.h"
#include "platform/builtin/ServiceScreens.h"

namespace sl {

void InGameShell::OpenUrl(const std::string& url) {
    // The desktop would run or open anything else it was handed.
    if (!IsWebAddress(url)) {
        return ShowToast(LocalizedString("shell.noAddress").Get());
    }
    lastUrl = url;
    if (!Browse(url)) ShowToast(LocalizedString("shell.noBrowser").Get());
}

void InGameShell::ShowToast(const std::string& text) {
    lastToast = text;
    if (ServiceScreens::instance) ServiceScreens::instance->ShowToast(text);
}

void BrowserReview::LaunchFlow(Callback<bool> done) {
    host.shell->OpenUrl(host.config.reviewUrl);
    host.mainThread.Post(std::move(done), true);
}

}  // namespace sl
