#pragma once

#include "content/screens/services/Campaigns.h"
#include "engine/scene/Component.h"

namespace sl {

class Image;
class Text;

/// A campaign's poster over the whole screen, with the game paused beneath it. It can be closed at any moment.
class AdScreen final : public Component {
public:
    /// The first two close by themselves after a countdown; the page that a banner opens stays.
    enum class Kind { Interstitial, Rewarded, Page };

    static Ref<AdScreen> Build(GameObject& canvas);

    /// `onClosed` is told whether the countdown ran out. An ad that is still up is closed first.
    void Show(const Campaign& campaign, Kind kind, Callback<bool> onClosed);

private:
    Routine IE_Countdown(Kind kind);
    void Close();

    Ref<GameObject> frame, poster, countdown;
    Ref<Text> status;
    Ref<Image> icon, progress;
    Callback<bool> closed;
    bool watched = false;
};

}  // namespace sl
