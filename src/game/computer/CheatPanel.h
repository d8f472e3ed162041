#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace sl {

class CanvasGroup;
class Text;

/// The developer's panel: it asks for numbers on the keypad and hands them to the CheatManager.
class CheatPanel final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> window;
    /// Where the window comes from and goes to, from its place.
    Vec3 hidePos;
    Ref<GameObject> noAdsBtn, adsBtn;
    Ref<Text> token, installationToken;

    void NoAds() { SetNoAds(true); }
    void ReactivateAds() { SetNoAds(false); }
    void AddCash();
    void AddEnergy();
    void AddExp();
    void ModifyLevel();
    void SpawnItem();
    void SetMinSpawnInterval();
    void SetMaxSpawnInterval();
    void ToggleFPS();
    void ToggleConsole();
    void Close();

private:
    void OnEnable() override;
    void Ask(const char* prefix, const char* title, void (*action)(float));
    void SetNoAds(bool isNoAds);
    void ShowAdButtons();
    Tween Animate(bool shown);
};

}  // namespace sl
