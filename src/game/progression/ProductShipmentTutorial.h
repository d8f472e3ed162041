#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace sl {

class Image;
class Text;

/// Three pages that explain the visiting buyer. It starts from the first each time it is shown.
class ProductShipmentTutorial final : public Component {
public:
    static constexpr int kPages = 3;

    std::array<Sprite, kPages> tutSprites;
    Ref<Image> img;
    Ref<Text> tutText;
    Event<int> pageShown;

    /// Closes the panel after the last page.
    void Next();

private:
    void OnEnable() override { LoadStep(0); }
    void LoadStep(int page);

    int index = 0;
};

}  // namespace sl
