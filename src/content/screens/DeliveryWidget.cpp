/*
 * Builds the plate that counts down to a delivery, with two buttons that speed it up.
 * DeliveryPanel sits on the plate itself and holds the labels for the time and the energy cost.
 */
#include "content/screens/DeliveryWidget.h"

#include "content/screens/kit/Controls.h"
#include "game/computer/DeliveryPanel.h"

namespace sl {

using namespace ui;

DeliveryPanel& BuildDeliveryWidget(GameObject& slot) {
    const auto plate = Row(Plate(slot, "Delivery", Wide().Height(RectPlace::kFit)), {.padding = {20, 10, 10, 10}});
    auto& panel = plate->Add<DeliveryPanel>();
    const auto words = Column(plate, "Words", Grow(), {.gap = 0});
    Label(words, "Title", "delivery.title", theme::kPlateCaption);
    const auto time = Row(words, "Time", {}, {.gap = 8});
    Symbol(time, "Icon", Icon::Truck, theme::kGold);
    panel.noti = Label(time, "Left", LocalizedString("delivery.timeLeft").With(""), theme::kPlateHeading);

    // The 5 is a placeholder in a label that the panel keeps as energyCostText.
    const auto energy = PillButton(plate, "ForEnergy", Plain("5"), theme::kEnergy, {}, Icon::Bolt);
    // The flag tells how the player pays: false for energy, true for an ad.
    energy->clicked.Subscribe(panel, [&panel] { panel.SpeedUp(false); });
    panel.energyCostText = energy->label;
    IconButton(plate, "ForAd", Icon::Ad, theme::kAction)->clicked.Subscribe(panel, [&panel] { panel.SpeedUp(true); });
    plate->SetActive(false);
    return panel;
}

}  // namespace sl
