/*
 * Builds what the HUD has to say unasked: the toast, the one-time lessons about litter and fire,
 * and the smoker warning. Everything is made once and hidden, and UIManager keeps the handles
 * through which it is shown later. The toast picks its icon from the color that comes with its
 * shown event.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/ui/Inspection.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kToastWidth = 680;

struct Step {
    Icon icon;
    const char* text;
};

/// Explains a new kind of trouble, the first time that it happens.
Ref<GameObject> Lesson(GameObject& root, const std::string& name, const LocalizedString& title, DialogStyle style,
                       std::initializer_list<Step> steps) {
    // The style is a copy, so this changes no caller's dialog. Without a close button, the button
    // below is the dialog's way out.
    style.closable = false;
    const DialogParts dialog = PopUp(root, name, order::kLesson, title, style, kTakesNothing);
    dialog.root->Add<BlockInputPopup>();
    // The steps take the dialog's color: the fire lesson sets a danger color, while the litter
    // lesson keeps the default of DialogStyle.
    for (const Step& step : steps) IconLine(dialog.body, "Step", step.icon, style.color, step.text);
    DismissButton(dialog, "dialog.gotIt");
    return dialog.root;
}

}  // namespace

void BuildToast(GameObject& root, UIManager& ui) {
    auto plate = Patch(ScreenCanvas(root, "ToastCanvas", order::kToast), "Toast", kDeepPlate,
                       At(Anchor::Top, {0, kBelowTopRow}).AtMost(kToastWidth), 32);
    // It passes over whatever is below it for its few seconds.
    plate->gameObject->Add<Fleeting>();
    auto row = Row(plate, {.padding = {24, 18, 32, 18}});
    auto icon = Symbol(row, "Icon", Icon::Info);
    auto& toast = row->Add<Notification>();
    toast.notiText = Label(row, "Text", {}, theme::kPlateHeading.Sized(34).Wrapped().Left());
    // The color also stands for the kind of message and is compared exactly: kGreen gives the
    // check, kRed the warning, and any other shade the info icon. The icon handle is captured by
    // value because the local ends with this function.
    toast.shown.Subscribe(toast, [icon](Color color) {
        icon->SetIcon(color == kGreen ? Icon::CheckCircle : color == kRed ? Icon::Warning : Icon::Info);
        icon->SetColor(color);
    });
    row->Add<UIFadeZoomIn>().startScale = Vec3(0.8f);
    row->SetActive(false);
    ui.notification = toast;
}

void BuildAlerts(GameObject& root, UIManager& ui) {
    ui.cleanNoti = Lesson(root, "LitterLesson", "lesson.litter.title", {.icon = Icon::Broom},
                          {{Icon::Broom, "lesson.litter.mop"}, {Icon::Smile, "lesson.litter.why"}});
    ui.fireNoti = Lesson(root, "FireLesson", "lesson.fire.title", {.icon = Icon::Fire, .color = theme::kDanger},
                         {{Icon::Extinguisher, "lesson.fire.take"}, {Icon::Drop, "lesson.fire.spray"}});
    // Fire goes on while the player reads, so this lesson stops time; the litter lesson leaves the
    // setting alone.
    ui.fireNoti->Get<BlockInputPopup>()->pauseTime = true;

    // At 330 below the top edge it starts 190 lower than the toast, which leaves room for both.
    ui.smokeWarning = Row(Plate(ui.consistentUI, "SmokeWarning", At(Anchor::Top, {0, -330}).AtMost(kToastWidth)),
                          {.padding = {20, 12, 28, 12}});
    Symbol(ui.smokeWarning, "Icon", Icon{0xEB4B}, theme::kGold)->gameObject->Add<UIBlink>().minAlpha = 0.3f;
    Label(ui.smokeWarning, "Text", "hud.smoker", theme::kPlateLabel.Sized(30).Colored(theme::kGold).Wrapped());
    ui.smokeWarning->SetActive(false);
}

}  // namespace sl
