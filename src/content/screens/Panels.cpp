/*
 * Shared pieces for the screens: canvases, pop-ups, the ad badge and dialog lines. PopUp puts a
 * Dialog on a ScreenCanvas, gives it the pop-in and a Modal, and hides it. Callers then fill
 * dialog.body and add their component to dialog.root.
 */
#include "content/screens/Panels.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/IconAdAnimation.h"

namespace sl::ui {

Ref<GameObject> ScreenCanvas(GameObject& root, std::string name, int order) {
    return root.AddChild(std::move(name)).Add<Canvas>(order).gameObject;
}

UIFadeZoomIn& PopsIn(Node box, float startScale) {
    auto& effect = box->Add<UIFadeZoomIn>();
    effect.duration = 0.22f;
    effect.startScale = Vec3(startScale);
    return effect;
}

DialogParts PopUp(GameObject& root, const std::string& name, int order, const LocalizedString& title,
                  const DialogStyle& style, Takes takes) {
    // The canvas takes the name with a suffix: "GiftPanel" lies in "GiftPanelCanvas".
    const DialogParts dialog = Dialog(ScreenCanvas(root, name + "Canvas", order), name, title, style);
    PopsIn(dialog.root);
    dialog.root->Add<Modal>(takes);
    // Hides the dialog but not its canvas, so the root is the object to open and close.
    dialog.root->SetActive(false);
    return dialog;
}

Ref<Button> DismissButton(const DialogParts& dialog, const LocalizedString& text) {
    auto button = PillButton(dialog.body, "OK", text, theme::kAction, Fit().AtLeast(360, theme::kControlSize));
    // The handler keeps its own reference to the root, since `dialog` may be gone by the time of a
    // tap.
    button->clicked.Subscribe(*button, [panel = dialog.root] { ClosePanel(*panel); });
    return button;
}

Ref<GameObject> AdBadge(Node button) {
    // A clapperboard.
    const auto badge =
        Medallion(button, "Ad", Icon::None, theme::kEnergy, At(Anchor::TopRight, {12, 14}).Size(52))->gameObject;
    const auto slate = Patch(badge, "Slate", kWhite, At(Anchor::Center, {0, -4}).Size(28, 18), 4);
    Symbol(slate, "Play", Icon::Play, theme::kEnergy, At(Anchor::Center).Size(20));
    auto& animation = badge->Add<IconAdAnimation>();
    // The pivot in the lower left corner is the hinge, so a turn lifts the right end off the
    // slate.
    animation.upper =
        Patch(slate, "Clapper", kWhite, At(Anchor::TopLeft, {0, 2}).Pivot(Anchor::BottomLeft).Size(28, 6), 2)
            ->transform;
    animation.canvasGroup = badge->Add<CanvasGroup>();
    animation.delay = 0.1f;
    return badge;
}

void IconLine(Node parent, std::string name, Icon icon, Color color, const LocalizedString& text) {
    auto line = Row(parent, std::move(name), Wide(), {.gap = 24, .padding = {8, 4}});
    Medallion(line, "Icon", icon, color);
    Label(line, "Text", text, theme::kBody.Left(), Grow());
}

}  // namespace sl::ui
