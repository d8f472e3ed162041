#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace sl {

class DecorRowCellView;
class DecorSO;
class DecorSmallPanel;
class Image;
class Text;

/// The carousel: one decoration of a page at a time, large, with that decoration's buttons. Its object has a
/// UIAppearFromRight. It moves on unscaled time.
class DecorPreviewPanel final : public Component {
public:
    Ref<Image> decorPreviewImage;
    Ref<DecorRowCellView> decorRowCellView;
    /// The picture is inside both, and swings about one or the other.
    Ref<Transform> effectAnchorLeft, effectAnchorRight;
    Ref<Text> countText;

    void Open(DecorSmallPanel& page, DecorSO& focus);
    // Both wrap round, and are ignored while the last step is still showing.
    void OnPrev() { Step(-1); }
    void OnNext() { Step(1); }
    void Close();

private:
    void Update() override;
    void OnDisable() override;
    void Step(int by);
    void LoadDecorPreview(bool isLeft);
    void ShowFocus();
    void StopSwing();

    Ref<DecorSmallPanel> decorSmallPanel;
    /// The page's list as it was when the carousel opened.
    std::vector<DecorSO*> decorList;
    int focusIndex = 0;
    Tween fade, swing;
    float switchTime = 0;
};

}  // namespace sl
