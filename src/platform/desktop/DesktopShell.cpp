/*
 * Opens web pages and file dialogs by starting the desktop's own programs. A dialog's choice comes
 * back through a pipe: the program prints the path, a thread reads it in FirstLineOf, and the
 * answer goes through the mailbox. Where no dialog can be started, the in-game shell picks the
 * file instead.
 */
#include "platform/desktop/DesktopShell.h"

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/text/LocalizedString.h"

namespace sl {
namespace {

constexpr int kPollMilliseconds = 50;

/// Starts a program without a shell. 0 when it is not installed.
pid_t Start(std::vector<const char*> arguments, int output = -1) {
    // The list that posix_spawnp takes must end with a null.
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made as standard output stays open in the new program, although the pipe's own ends
    // are marked to close.
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? 0 : process;
}

/// The first line that `process` prints, once it has ended. Asking to stop ends it.
std::string FirstLineOf(pid_t process, int output, std::stop_token stop) {
    std::string text;
    for (pollfd waited{output, POLLIN}; !stop.stop_requested();) {
        // A timeout leads back to the loop's test, so a stop is noticed within about 50 ms even if
        // nothing is printed.
        if (poll(&waited, 1, kPollMilliseconds) <= 0) continue;
        char bytes[256];
        const ssize_t count = read(output, bytes, sizeof bytes);
        // Zero means that the writing end is closed everywhere, as when the program has ended.
        if (count <= 0) break;
        text.append(bytes, count);
    }
    // Without this the waitpid below would last as long as the dialog stays open.
    if (stop.stop_requested()) kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(output);
    // "/a/b" and a line end give "/a/b". A dialog that prints nothing gives an empty path.
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool DesktopShell::Browse(const std::string& url) {
    const pid_t opener = Start({"xdg-open", url.c_str()});
    // It may live as long as the browser does, which may outlive the game.
    if (opener) std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // True once the opener has started, whether or not a page then appears.
    return opener;
}

void DesktopShell::PickFile(Callback<std::filesystem::path> picked) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return InGameShell::PickFile(std::move(picked));
    pid_t process = Start({"zenity", "--file-selection"}, ends[1]);
    if (!process) process = Start({"kdialog", "--getopenfilename"}, ends[1]);
    // Our copy of the writing end has to go, or the read would never come to an end.
    close(ends[1]);
    if (!process) {
        close(ends[0]);
        ShowToast(LocalizedString("shell.noFileDialog").Get());
        return InGameShell::PickFile(std::move(picked));
    }
    // Assigning over an earlier thread asks it to stop and waits for it, which closes its dialog.
    dialog = std::jthread([process, output = ends[0], answer = mainThread.Forward(std::move(picked))](
                              std::stop_token stop) { answer(FirstLineOf(process, output, std::move(stop))); });
}

}  // namespace sl
