#pragma once

#include "engine/scene/Component.h"

namespace sl {

class LanguagePanel;
class Text;

/// The overlay that covers the start, and the steps from there to a game that can be played.
class LoadingPanel final : public Component {
public:
    /// The least it stays, in seconds of game time. It then stays while the renderer prepares what the shop will
    /// first show, for `kMostWarming` seconds at most, so that a slow machine is never held.
    float loadTime = 1.5f;
    static constexpr float kMostWarming = 8;
    Ref<Text> version;
    Ref<Text> tip;
    /// The game has started: loading is over and, on a first launch, the language chosen.
    bool loaded = false;
    Ref<LanguagePanel> languagePanel;
    Ref<GameObject> menuCam;

private:
    void Start() override;
    Routine IE_Load();
    void FinishLoading();
    void StartGame();
};

}  // namespace sl
