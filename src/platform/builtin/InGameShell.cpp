/*
 * Checks what the game wants opened, notes it in `lastUrl` and passes it to Browse, which a
 * derived shell can override to start a real browser. Each refusal or failure ends in a toast.
 */
#include "platform/builtin/InGameShell.h"

#include <cctype>
#include <cstring>

#include <fmt/core.h>

#include "engine/text/LocalizedString.h"
#include "platform/Http.h"
#include "platform/builtin/ServiceScreens.h"

namespace sl {
namespace {

/// Every byte but the letters, the digits, "-._~" and the slashes is written as %XX.
std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char byte : file.string()) {
        if (std::isalnum(byte) || std::strchr("-._~/", byte)) {
            url += char(byte);
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

}  // namespace

void InGameShell::OpenUrl(const std::string& url) {
    // The desktop would run or open anything else it was handed.
    if (!IsWebAddress(url)) {
        return ShowToast(LocalizedString("shell.noAddress").Get());
    }
    lastUrl = url;
    if (!Browse(url)) ShowToast(LocalizedString("shell.noBrowser").Get());
}

void InGameShell::OpenPage(const std::filesystem::path& page, const std::string& section) {
    std::error_code error;
    // The error code keeps a bad path from throwing; a missing page or a folder ends in the toast.
    if (!std::filesystem::is_regular_file(page, error)) return ShowToast(LocalizedString("shell.noPage").Get());
    // The section is added after the escaping, which would have turned its "#" into %23.
    lastUrl = FileUrl(std::filesystem::absolute(page)) + "#" + section;
    if (!Browse(lastUrl)) ShowToast(LocalizedString("shell.noBrowser").Get());
}

void InGameShell::ShowToast(const std::string& text) {
    lastToast = text;
    if (ServiceScreens::instance) ServiceScreens::instance->ShowToast(text);
}

void BrowserReview::LaunchFlow(Callback<bool> done) {
    host.shell->OpenUrl(host.config.reviewUrl);
    // True even when `reviewUrl` is empty and the player got only a toast.
    host.mainThread.Post(std::move(done), true);
}

}  // namespace sl
