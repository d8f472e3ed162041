#pragma once

#include <functional>
#include <optional>
#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"
#include "platform/builtin/HouseAdNetwork.h"
#include "platform/desktop/Window.h"
#include "playtest/Registry.h"
#include "playtest/TemporaryFolder.h"

namespace sl {

/// The real game without a window, on a simulated clock, and the commands that drive it.
class Playtest {
public:
    static constexpr int kFrameRate = 60;

    /// Starts the game, with `preferences` written first. Throws StartupError.
    explicit Playtest(Options chosen = {}, const PreferenceMap& preferences = {});

    /// Runs one line of a script. Nothing for a line without a command.
    std::optional<Json> Answer(const std::string& line);
    /// Runs one command as a part of another, which fails with it.
    Json Run(const std::string& line);

    /// Frames come `rate` a second, each up to `jitter` seconds longer at random, from a stream of the tool's own.
    void SetPace(float rate, float jitter = 0);
    /// The length of the shortest frame at the present pace.
    float FrameSeconds() const { return 1 / frameRate; }
    void Frames(int count = 1);
    /// While it is set, `run` takes the place of each frame that `Frames` would run, whoever asks for it.
    void SetFraming(std::function<void()> run) { framing = std::move(run); }
    /// A frame as `Frames` runs it is the game's step, then the tool's watchers, which `stats` leaves out.
    void Step();
    void Watch();
    /// Runs frames until at least `seconds` have passed.
    void Wait(float seconds);
    /// False when `condition` has not come true within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Leaves the folder to another process, until the next Relaunch.
    void Quit();
    /// Quits, writes `preferences` and starts again on the same folder.
    void Relaunch(const PreferenceMap& preferences = {});
    /// Quits, and starts a new game in a new temporary folder.
    void StartOver();
    void SetFocused(bool focused) { game->SetFocused(focused); }
    /// Draws the frame. The first call opens the GL context.
    Renderer& Draw(Renderer::Subject subject = Renderer::Subject::Everything);
    /// A new renderer, which `Draw` uses until the next launch: `LeaveOut` draws as the game's window does.
    void OpenRenderer(Renderer::LatePictures latePictures);
    /// The offscreen window that draws, and through which the mouse reaches the game. Opened on first use.
    Window& Desktop();

    // These last across relaunches.
    void ChangeDevice(const std::function<void(Device&)>& change);
    void SetAdSupply(HouseAdNetwork::Supply supply);

    const std::filesystem::path& DataDir() const { return options.dataDir; }

private:
    Options options;
    std::optional<TemporaryFolder> temporary;
    Device device;
    HouseAdNetwork::Supply adSupply = HouseAdNetwork::Supply::Ready;
    float frameRate = kFrameRate, frameJitter = 0;
    std::mt19937 paceRandom;
    std::function<void()> framing;
    std::optional<Window> window;
    std::optional<Game> game;
    std::optional<Renderer> renderer;
};

}  // namespace sl
