#pragma once

#include "engine/scene/Component.h"

namespace sl {

class PC;
class TabBtn;

/// The computer's screen. Its object has a UIFadeZoomIn, and a Modal that takes the HUD and the controls.
class PCScreenManager final : public Component {
public:
    /// The default tab at first; it outlasts closing.
    Ref<TabBtn> selectingTab;
    Ref<TabBtn> bankTab, decorTab;

    bool IsOpening() const { return isOpening; }
    void Open(Ref<PC> computer, bool forceBank = false, bool forceDecor = false);
    void Close();
    /// False for the tab that is selected already.
    bool SelectTab(TabBtn& tab);
    void SelectBank();
    void SelectDecor();

private:
    void Start() override;
    void SetOpen(bool open);

    Ref<PC> pc;
    bool isOpening = false;
    /// The tab is being changed as the screen appears, so the old one goes without a show.
    bool selectOnOpen = false;
};

/// A purchase was refused for want of cash: says so, and turns the screen to the bank.
void RefuseForCash();

/// The HUD's shortcuts to the current store's computer. They do nothing in a store without one.
class ShopBtn final : public Component {
public:
    void OpenPC() { Open(false, false); }
    void OpenPCDecor() { Open(false, true); }
    void OpenPCBank() { Open(true, false); }

private:
    static void Open(bool forceBank, bool forceDecor);
};

}  // namespace sl
