#pragma once

#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace sl {

/// The panel that greets the first launch of a new version.
class WhatsNew final : public Component {
public:
    Ref<Text> versionText;

private:
    void OnEnable() override { versionText->SetText("v" + Host().device.appVersion); }
};

}  // namespace sl
