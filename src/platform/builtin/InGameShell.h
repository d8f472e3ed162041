#pragma once

#include "platform/Platform.h"

namespace sl {

/// A shell that starts no other program: it notes the addresses it is given, and picks the file it was told to.
class InGameShell : public Shell {
public:
    explicit InGameShell(Mailbox& mailbox) : mainThread(mailbox) {}

    std::string lastUrl;
    std::string lastToast;
    std::filesystem::path fileToPick;

    void OpenUrl(const std::string& url) final;
    void OpenPage(const std::filesystem::path& page, const std::string& section) final;
    void ShowToast(const std::string& text) final;
    void PickFile(Callback<std::filesystem::path> picked) override { mainThread.Post(std::move(picked), fileToPick); }

protected:
    /// Given http(s) addresses, and file addresses of the game's own pages. False when no browser could be started.
    virtual bool Browse(const std::string&) { return true; }

    Mailbox& mainThread;
};

/// There is no app store to rate the game in, so the flow opens `reviewUrl`.
class BrowserReview final : public InAppReview {
public:
    explicit BrowserReview(Platform& platform) : host(platform) {}

    void RequestFlow(Callback<bool> done) override { host.mainThread.Post(std::move(done), true); }
    void LaunchFlow(Callback<bool> done) override;

private:
    Platform& host;
};

}  // namespace sl
