#pragma once

#include "engine/scene/Component.h"

namespace sl {

class BoxSO;
class Image;
class ItemSO;
class ProductSO;
class Text;

/// The carton inspector: what is in the carton that the player points at. It hides when the carton is gone.
class InfoBox final : public Component {
public:
    /// Each is bound to a text with one argument.
    Ref<Text> itemName, count;
    Ref<Image> icon;

    void ShowInfo(const ProductSO* product, int units, const BoxSO* boxData, Ref<GameObject> carton);

private:
    void Update() override;

    Ref<GameObject> inspectingObject;
    const ItemSO* shownItem = nullptr;
    int shownUnits = -1;
};

}  // namespace sl
