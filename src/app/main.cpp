/*
 * Runs the game in a desktop window. main hands Play to RunProgram; Play opens the window and the
 * speakers, builds the Game from DesktopSetup, and then loops until the window is closed. Each
 * round waits for the frame's time, polls the input, passes on the focus, steps, draws and
 * presents.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/audio/Speakers.h"
#include "engine/render/RenderWarmth.h"
#include "engine/render/Renderer.h"
#include "platform/builtin/HouseAdNetwork.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/Window.h"

namespace sl {
namespace {

using Clock = std::chrono::steady_clock;

/// The game's folder under one of the XDG base directories. Empty for a user without a home.
std::filesystem::path UserFolder(const char* variable, const char* underHome) {
    // A relative path in the variable is ignored in favour of HOME. With XDG_DATA_HOME unset and
    // HOME=/home/me, the save folder is /home/me/.local/share/shelflife.
    if (const char* base = std::getenv(variable); base && *base == '/')
        return std::filesystem::path(base) / "shelflife";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / underHome / "shelflife" : "";
}

GameSetup DesktopSetup(const Options& options, Speakers* speakers) {
    GameSetup setup{options.dataDir, options.configFile, options.seed.value_or(std::random_device()())};
    if (setup.dataDir.empty()) setup.dataDir = UserFolder("XDG_DATA_HOME", ".local/share");
    if (setup.dataDir.empty()) throw StartupError("There is no home folder to save in. Name a folder with --data-dir.");
    // This file is optional, so it is used only if it exists. A file named with --config takes its
    // place entirely.
    if (const auto folder = UserFolder("XDG_CONFIG_HOME", ".config"); setup.configFile.empty() && !folder.empty()) {
        if (exists(folder / "config.json")) setup.configFile = folder / "config.json";
    }
    // Game's constructor calls this after opening the preferences and before loading the scene, so
    // the scene is built with the desktop's services in place. The speakers may be null.
    setup.prepare = [speakers] {
        Platform& host = Host();
        host.device = DesktopDevice();
        host.shell = std::make_unique<DesktopShell>(host.mainThread);
        host.ads = std::make_unique<HouseAdNetwork>(HouseAdNetwork::Answers::FromOwnThread);
        Scene::Get<Audio>().speakers = speakers;
    };
    return setup;
}

/// Sleeps away what is left of each frame.
class FramePacer {
public:
    /// The seconds since the last call.
    float AwaitNextFrame(int framesPerSecond) {
        // A rate of zero or less counts as one frame per second, which avoids a division by zero.
        // If a frame was due at 110 ms but it is already 135 ms, the due time becomes 135 ms and
        // the next follows one period after that.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // A late frame is not made up for.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        // Returns the time that really passed, not the period, so a stall shows up in full in the
        // next step.
        const auto previous = std::exchange(last, Clock::now());
        return std::chrono::duration<float>(last - previous).count();
    }

private:
    // Must stay above due, which is initialised from it.
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

int Play(const Options& options) {
    Window window(options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed, options.size);
    // Declared before the game, whose audio holds a plain pointer to the speakers, so that they
    // are destroyed after it.
    const auto speakers = Speakers::Open();
    Game game(DesktopSetup(options, speakers.get()));
    Renderer renderer(Renderer::LatePictures::LeaveOut);
    Input& input = Scene::Get<Input>();
    for (FramePacer pacer;;) {
        const float seconds = pacer.AwaitNextFrame(Host().targetFrameRate);
        const Window::Status status = window.Poll(input);
        if (status.closed) return EXIT_SUCCESS;
        game.SetFocused(status.focused && !status.minimized);
        // A minimised game is neither stepped nor drawn. The pacer still runs each round, so the
        // loop does not spin, and the time away does not pile up into one huge step.
        if (status.minimized) {
            if (speakers) speakers->Play({}, {});
            continue;
        }
        game.Step(seconds);
        renderer.Draw(input.screen.size);
        Scene::Get<RenderWarmth>().warming = renderer.Warming();
        window.Present();
    }
}

}  // namespace
}  // namespace sl

int main(int argc, char** argv) {
    return sl::RunProgram(sl::Options::Program::Game, argc, argv, sl::Play);
}
