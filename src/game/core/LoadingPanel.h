#pragma once

#include "engine/scene/Component.h"

namespace sl {

class LanguagePanel;
class Text;

/// The overlay that covers the start, and the steps from there to a game that can be played.
class LoadingPanel final : public Component {
public:
    float loadTime = 1.5f;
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
