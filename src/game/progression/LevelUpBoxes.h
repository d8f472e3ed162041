#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace sl {

class Image;
class LicenseSO;
class SectionSO;
class Text;

/// One cell of a level-up's list.
class ItemLevelUpBox final : public Component {
public:
    Ref<Text> itemName;
    Ref<Image> icon;
};

/// A list whose cells appear one by one, paused or not.
class LevelUpBox : public Component {
public:
    Template cellTemplate;
    Ref<GameObject> itemParent;

    void ClearGrid();

protected:
    struct Cell {
        LocalizedString name;
        Sprite icon;
    };

    Routine IE_Fill(std::vector<Cell> cells);

private:
    std::vector<Ref<GameObject>> itemLevelUpBoxes;
};

/// The products of the license that a level puts on sale.
class LevelUpLicenseBox final : public LevelUpBox {
public:
    Ref<Text> licenseName;

    void CreateList(const LicenseSO& license);
};

/// The sections that a level puts on sale.
class LevelUpGrowthBox final : public LevelUpBox {
public:
    Sprite sectionIcon, storageIcon;

    void CreateList(const std::vector<const SectionSO*>& sections);
};

}  // namespace sl
