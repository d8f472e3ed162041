#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace sl {

/// The standard pop-in of a panel whenever it is activated, and its pop-out. Runs on unscaled time.
class UIFadeZoomIn final : public Component {
public:
    float delay = 0;
    float duration = 0.4f;
    Vec3 originalScale{1};
    Vec3 startScale{5};

    /// Activates the object, or calls off its pop-out.
    void Open();
    /// From the moment of this call, the object's controls take no more touches.
    void Close(bool disable = true, float delaySpeedMul = 1);
    bool Closing() const { return closing; }
    /// Active, and not on its way out.
    bool IsOpen() const { return gameObject->ActiveSelf() && !closing; }
    /// Ends the pop-in at once, fully shown.
    void KillTween();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PopIn();
    void Animate(float alpha, Vec3 scale, float after);
    void Stop();
    void SetClosing(bool isClosing);

    bool closing = false;
    Tween fade, zoom;
};

/// For an object that has a UIFadeZoomIn.
void OpenPanel(GameObject& panel);
void ClosePanel(GameObject& panel);

/// The speech bubbles' name for the same effect.
using UIFadeZoomOut = UIFadeZoomIn;

}  // namespace sl
