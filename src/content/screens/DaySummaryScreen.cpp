/*
 * Builds the end-of-day accounts as a dialog at the right of the screen, with its own camera for
 * the view behind it. Everything that changes from day to day is a label stored in DaySumaryPanel,
 * which also receives the clicks of the two closing buttons. The dialog and the camera both start
 * inactive.
 */
#include "content/screens/DaySummaryScreen.h"

#include "content/screens/Panels.h"
#include "engine/render/Camera.h"
#include "game/computer/DaySumaryPanel.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kLineHeight = 46;
/// Over every close-up view.
constexpr int kCameraPriority = 100;

struct Line {
    Ref<Text> name, amount;
};

// Returns both labels, since the tax line needs its name as well. The other callers keep the
// amount alone.
Line AccountLine(Node parent, const char* name, Icon icon, const LocalizedString& text, Color color) {
    const auto row = Row(parent, name, Wide().Height(kLineHeight));
    Symbol(row, "Icon", icon, color, Sized(40, 40));
    return {Label(row, "Name", text, theme::kLabel.Sized(32, 28).Left(), Grow()),
            Label(row, "Amount", {}, theme::kHeading.Sized(36).Colored(color))};
}

GameObject& BuildCamera(GameObject& root) {
    // High enough to look over a car that the pause has stopped in the lane.
    const Vec3 from(-2.5f, 3.6f, -8), to(6.5f, 2.6f, 3);
    GameObject& view = root.AddChild("DaySummaryCamera", from);
    // Aims the camera from its position at the target point. The child was placed with from, so a
    // change to either point turns the view too.
    view.transform->SetLocalRotation(LookRotation(to - from));
    view.Add<Camera>().priority = kCameraPriority;
    view.SetActive(false);
    return view;
}

}  // namespace

DaySumaryPanel& BuildDaySummary(GameObject& root) {
    // There is no close button, so the player leaves through one of the two buttons at the bottom.
    // The 0 in the title is a placeholder, as the title label doubles as the day count.
    const DialogParts dialog =
        Dialog(ScreenCanvas(root, "DaySummaryCanvas", order::kDaySummary), "DaySummary",
               LocalizedString("summary.title").With(0), {.width = 1000, .icon = Icon::Moon, .closable = false});
    dialog.root->SetActive(false);
    // Makes the first image found under the root transparent, so that the shop stays visible
    // beside the accounts.
    dialog.root->GetInChildren<Image>()->SetColor(kClear);
    // Beside the shop front, and under the cash and energy, which stay up.
    dialog.window->Get<Rect>()->SetPlace(At(Anchor::Right, {-theme::kMargin, -56}).Width(1000));
    PopsIn(dialog.window);
    auto& panel = dialog.root->Add<DaySumaryPanel>();
    panel.daySummayCam = BuildCamera(root);
    panel.dayCountText = dialog.title;

    const auto sheet = Column(Card(dialog.body, "Accounts", Wide()), {.gap = 4, .padding = {28, 16}});
    panel.customerText = AccountLine(sheet, "Customers", Icon::People, "summary.customers", theme::kInk).amount;
    panel.yesterdayBalanceText = AccountLine(sheet, "Before", Icon::Wallet, "summary.before", theme::kInk).amount;
    panel.revenuesText = AccountLine(sheet, "Revenue", Icon::TrendUp, "summary.revenue", theme::kBrandText).amount;
    panel.othersText = AccountLine(sheet, "Others", Icon::Gift, "summary.others", theme::kBrandText).amount;
    panel.spendingText = AccountLine(sheet, "Spending", Icon::Cart, "summary.spending", theme::kDangerText).amount;
    // Built without a caption because the panel holds the name label too, as taxHint, and can
    // write it.
    const Line tax = AccountLine(sheet, "Tax", Icon::Bank, {}, theme::kDangerText);
    panel.taxHint = tax.name;
    panel.taxText = tax.amount;
    Divider(sheet);
    const auto total = Row(sheet, "Balance", Wide().Height(68));
    Label(total, "Name", "summary.balance", theme::kHeading.Left(), Grow());
    panel.balanceText = Label(total, "Amount", {}, theme::kTitle);

    panel.skipToMorning = Checkbox(dialog.body, "SkipNight", "clock.skip");
    // Ticked from the start, set silently so that no change is announced while the panel is still
    // being built.
    panel.skipToMorning->SetOnSilently(true);
    const auto buttons = Row(dialog.body, "Buttons", Wide());
    // The captions and methods run crosswise: paying calls NoThanks, which turns down the offer,
    // and waiving calls FreeTax.
    PillButton(buttons, "NoThanks", "summary.pay", theme::kBrand, Grow(), Icon::Check)
        ->clicked.Subscribe(panel, &DaySumaryPanel::NoThanks);
    PillButton(buttons, "FreeTax", "summary.waive", theme::kAction, Grow(), Icon::Ad)
        ->clicked.Subscribe(panel, &DaySumaryPanel::FreeTax);
    return panel;
}

}  // namespace sl
