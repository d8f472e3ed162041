#pragma once

#include <optional>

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

    void Frames(int count = 1);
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

    // These last across relaunches.
    void ChangeDevice(const std::function<void(Device&)>& change);
    void SetAdSupply(HouseAdNetwork::Supply supply);

    const std::filesystem::path& DataDir() const { return options.dataDir; }

private:
    Options options;
    std::optional<TemporaryFolder> temporary;
    Device device;
    HouseAdNetwork::Supply adSupply = HouseAdNetwork::Supply::Ready;
    std::optional<Window> window;
    std::optional<Game> game;
    std::optional<Renderer> renderer;
};

}  // namespace sl
