#pragma once

#include "content/screens/SortOrder.h"
#include "content/screens/kit/Dialog.h"
#include "game/hud/Modal.h"

namespace sl {

class UIFadeZoomIn;

namespace ui {

/// A canvas of its own, at one of the orders of SortOrder.h.
Ref<GameObject> ScreenCanvas(GameObject& root, std::string name, int order);

/// The house pop-in: short, from a little too large.
UIFadeZoomIn& PopsIn(Node box, float startScale = 1.1f);

/// A Dialog on its own canvas, hidden until OpenPanel(root) and holding `takes` until ClosePanel(root).
DialogParts PopUp(GameObject& root, const std::string& name, int order, const LocalizedString& title,
                  const DialogStyle& style = {}, Takes takes = kDialog);

/// A button named "OK" that closes the pop-up.
Ref<Button> DismissButton(const DialogParts& dialog, const LocalizedString& text = "dialog.ok");

/// Marks a button that leads to an ad.
Ref<GameObject> AdBadge(Node button);

/// An icon beside a sentence, as a line of a dialog.
void IconLine(Node parent, std::string name, Icon icon, Color color, const LocalizedString& text);

}  // namespace ui
}  // namespace sl
