#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"

namespace sl {

/// Subscribe to `clicked`. The parts are there for whoever changes what it shows, and are null where it has none.
class Button final : public Control {
public:
    Ref<Image> face;
    Ref<Image> icon;
    Ref<Text> label;
};

}  // namespace sl
