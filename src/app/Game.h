#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/Scene.h"

namespace sl {

struct GameSetup {
    std::filesystem::path dataDir;
    /// Overrides single keys of data/config.json. May be empty.
    std::filesystem::path configFile;
    uint64_t seed = 1;
    /// Fits the platform to whatever runs the game. The preferences are open, and nothing has been built yet.
    std::function<void()> prepare;
};

/// One launch of the game, from its start to a clean quit. It knows no window: whoever runs it feeds the Input,
/// steps it and may draw it.
class Game final : public Object {
public:
    /// Throws StartupError.
    explicit Game(const GameSetup& setup);
    ~Game() override;

    void Step(float realSeconds) { scene.Step(realSeconds); }
    /// Losing the focus reaches the rules as a pause, and is saved at once.
    void SetFocused(bool isFocused);

private:
    Scene scene;
    bool focused = true;
};

}  // namespace sl
