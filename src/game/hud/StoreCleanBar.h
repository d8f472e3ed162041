#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class Image;
class Jiggle;
class LocalizedString;
class ProgressBar;
class StoreProperties;
class Text;

/// How clean the current store is, or that some store is on fire. Hidden until the day that litter starts.
class StoreCleanBar final : public Component {
public:
    /// The child that holds everything there is to see.
    Ref<GameObject> bar;
    Ref<Image> icon, bg, fg;
    Ref<Text> status;
    Ref<Jiggle> statusJiggle;
    Ref<ProgressBar> progressBar;
    Ref<GameObject> fireAlert;

private:
    void OnEnable() override { FollowDay(); }
    void Start() override;
    void Update() override;

    void FollowDay();
    void OnStoreChanged(StoreProperties& entered);
    void OnCleanPointChanged(float value);
    void ShowState();
    void Show(Color color, const LocalizedString& state, bool jiggles);

    Ref<StoreProperties> store;
    float cleanPoint = 100;
};

}  // namespace sl
