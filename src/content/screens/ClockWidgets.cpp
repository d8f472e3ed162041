/*
 * Builds the HUD's clock and the two night buttons, and stores their changing parts in UIManager.
 * The clock is ready to show, while the night buttons start hidden.
 */
#include "content/screens/ClockWidgets.h"

#include "content/screens/kit/Controls.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"

namespace sl {

using namespace ui;

namespace {

/// Above the middle of the bottom edge, clear of the hint line and the carton inspector.
constexpr Vec2 kNightControlOffset{0, 40};

}  // namespace

void BuildClock(Node row, UIManager& hud) {
    auto plate = Row(Plate(row, "Clock", Fill()), {.gap = 12, .padding = {12, 8, 16, 8}});
    auto track = Patch(plate, "Dial", kWhite.WithAlpha(0.16f), Sized(60, 60), BoxStyle::kRound);
    hud.timeBoxEffect = Patch(track, "Elapsed", theme::kPaper, Fill(), BoxStyle::kRound);
    // The ring is made by layering: this disc is filled by angle over a faint track, and the face,
    // inset by 8, covers its middle. On a dial of 60 that leaves a band 8 wide.
    hud.timeBoxEffect->SetFillMode(FillMode::Radial);
    auto face = Patch(hud.timeBoxEffect, "Face", theme::kGold, Fill(8), BoxStyle::kRound);
    Symbol(face, "Icon", Icon::Clock, theme::kInk, At(Anchor::Center).Size(34));
    hud.time = Label(plate, "Time", LocalizedString("clock.day").With(""), theme::kPlateLabel, Grow());
}

void BuildNightControls(Node overlay, UIManager& hud) {
    // Both buttons take this same place, so they are meant to be shown one at a time.
    const RectPlace place = At(Anchor::Bottom, kNightControlOffset);
    hud.daySummaryBtn = PillButton(overlay, "DaySummary", "clock.summary", theme::kBrand, place, Icon::Receipt);
    hud.daySummaryBtn->clicked.Subscribe(hud, &UIManager::OpenDaySummaryPanel);
    hud.daySummaryBtn->gameObject->SetActive(false);

    auto skip = PillButton(overlay, "SkipToMorning", "clock.skip", theme::kAction, place, Icon::Sun);
    // The manager is looked up at the click, so it need not exist while the HUD is built.
    skip->clicked.Subscribe(hud, [] { Refs().daynightManager->NextDayWithTransition(); });
    hud.skipToMorningPanel = skip->gameObject;
    hud.skipToMorningPanel->SetActive(false);
}

}  // namespace sl
