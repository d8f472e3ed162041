#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace sl {

class CanvasGroup;
class PCScreenManager;
class TabBtnHorizontal;

/// A top-level page of the computer's screen. It slides in from the left.
class TabPanel : public Component {
public:
    /// The default second-level tab at first.
    Ref<TabBtnHorizontal> selectingTabSmall;
    /// The strip of second-level tabs. It stands beside the page, and so does not slide with it.
    Ref<GameObject> tabBar;

    /// False for the tab that is selected already.
    bool SelectTab(TabBtnHorizontal& tab);
    virtual void OnSelected();
    virtual void OnDeselected();

protected:
    void Start() override;

private:
    Tween slide, barSlide;
};

/// A second-level page. It fades in.
class SmallTabPanel : public Component {
public:
    void OnSelected();
    virtual void OnDeselected();

protected:
    virtual void OnStart() {}

private:
    void Start() final { OnStart(); }

    Tween fade;
};

/// What the tabs of both levels look like: a marker that slides in behind an icon, which lifts.
class TabButton : public Component {
public:
    Ref<CanvasGroup> selectedImg;
    Ref<Transform> icon;
    /// Offsets from their places: the marker's while it is hidden, and the icon's while the marker shows.
    Vec3 selectedHidePos, iconSelectedPos;

protected:
    void ShowMarker(bool shown, bool atOnce = false);
};

class TabBtn final : public TabButton {
public:
    Ref<PCScreenManager> screenManager;
    Ref<TabPanel> tabPanel;
    /// A badge that is hidden while the tab is selected. May be null.
    Ref<GameObject> newIcon;

    void OnClick();
    void OnDeselect(bool deselectOnOpen);
};

/// A second-level tab.
class TabBtnHorizontal final : public TabButton {
public:
    Ref<TabPanel> tabPanel;
    /// Null for a bookmark.
    Ref<SmallTabPanel> smallTabPanel;
    Event<> onClick;

    void OnClick();
    void OnDeselect();
    void OnHighlight(bool highlight);

private:
    bool highlighted = false;
};

}  // namespace sl
