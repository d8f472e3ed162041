#pragma once

/// What lies over what on the screen, from the back to the front. Every panel takes its place from here.
namespace sl::order {

inline constexpr int kOverlay = 0;
inline constexpr int kConsistent = 10;
/// The price editor and other panels of a close-up view.
inline constexpr int kCloseUp = 20;
inline constexpr int kComputer = 30;
inline constexpr int kInfoBar = 40;
/// Lessons that leave the game in view, and the dimming behind a lifted control.
inline constexpr int kTutorialMask = 90;
// A control that a tutorial lifts is at 100: see kLiftedOrder.
inline constexpr int kTutorialPointer = 110;
/// Store name, online gift, rating, notices.
inline constexpr int kDialog = 200;
inline constexpr int kSettings = 210;
inline constexpr int kCheats = 220;
inline constexpr int kLanguage = 230;
inline constexpr int kKeypad = 240;
inline constexpr int kLoading = 260;
inline constexpr int kShutter = 270;
inline constexpr int kAdBreak = 280;
// Whatever pauses the game lies over those two, which take every touch and wait for game time before they go.
inline constexpr int kLesson = 290;
inline constexpr int kDaySummary = 300;
inline constexpr int kToast = 400;
/// A level mostly comes with a sale, whose toast would lie across the title.
inline constexpr int kLevelUp = 410;
inline constexpr int kBanner = 600;
inline constexpr int kConsent = 610;
inline constexpr int kFullScreenAd = 620;
/// The frame-rate counter, the log console and the system's own toast.
inline constexpr int kSystem = 700;

}  // namespace sl::order
