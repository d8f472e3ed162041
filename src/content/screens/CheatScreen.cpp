/*
 * Builds a dialog of cheat buttons and two small live readouts for frame rate and recent log
 * lines. The settings' cheat button shows the dialog, and its tiles call methods of CheatPanel
 * directly, apart from the sandbox tile, which has a toggle component of its own. The readouts sit
 * on a separate canvas and are handed to the cheat manager, so they do not depend on the dialog
 * being open. A Readout asks a plain function for its text, which lets one component serve both.
 */
#include "content/screens/CheatScreen.h"

#include "content/screens/Panels.h"
#include "content/screens/SortOrder.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/computer/CheatPanel.h"
#include "game/core/CheatManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/services/TrackingEvent.h"

// For developers, so nothing here is translated.

namespace sl {
namespace {

using namespace ui;

constexpr float kRefreshSeconds = 0.5f;
constexpr size_t kConsoleLines = 8;
constexpr size_t kConsoleColumns = 72;
constexpr float kTileHeight = 144;

/// Rewrites a text twice a second from the frames and real seconds since the last time.
class Readout final : public Component {
public:
    using Describe = std::string (*)(int frames, double seconds);

    Readout(Ref<Text> target, Describe source) : text(target), describe(source) {}

private:
    // The plate is built inactive, so measuring starts when it is shown.
    void OnEnable() override { StartRoutine(IE_Refresh()); }
    Routine IE_Refresh() {
        // The first pause is 0, so the text does not wait half a second to be filled. Later passes
        // wait the full interval.
        for (float pause = 0;; pause = kRefreshSeconds) {
            // Both samples are taken before the wait, so the differences cover just this pause.
            // Real time is used for the wait and the measurement, which keeps them independent of
            // the game's time scale.
            const uint64_t frame = Time::Frame();
            const double start = Time::RealNow();
            co_await RealSeconds(pause);
            text->SetText(describe(int(Time::Frame() - frame), Time::RealNow() - start));
        }
    }

    Ref<Text> text;
    Describe describe;
};

std::string FrameRate(int frames, double seconds) {
    // For example, 30 frames in 0.5 seconds gives 60 FPS and 16.7 ms.
    return fmt::format("{:.0f} FPS  ·  {:.1f} ms", frames / seconds, seconds * 1000 / frames);
}

std::string LastLogLines(int, double) {
    const auto lines = Log::Recent();
    if (lines.empty()) return "Nothing has been logged. --verbose logs everything.";
    std::string text;
    // Starts at the last eight lines: with 20 lines i runs from 12 to 19. Taking the minimum first
    // keeps the unsigned subtraction from wrapping when there are fewer, so 5 lines start at 0.
    for (size_t i = lines.size() - std::min(lines.size(), kConsoleLines); i < lines.size(); ++i) {
        // The nested precision cuts a long line to kConsoleColumns instead of letting it widen the
        // plate. The line break goes in front of a line, so the text has none at its end.
        text += fmt::format("{}{:.{}}", text.empty() ? "" : "\n", lines[i].text, kConsoleColumns);
    }
    return text;
}

Ref<GameObject> BuildReadout(Node parent, const char* name, Color color, Readout::Describe describe) {
    // Switched off before the Readout is added, so that OnEnable waits for the plate to be shown.
    const auto plate = Row(Plate(parent, name, Fit()), Flow{.padding = {24, 12}});
    plate->SetActive(false);
    plate->Add<Readout>(Label(plate, "Text", {}, theme::kPlateCaption.Colored(color).Left().Verbatim()), describe);
    return plate;
}

void BuildActions(Node body, CheatPanel& panel) {
    const auto grid = Grid(Group(body, "Actions", Wide()), 4);
    // Returns the button's object for the two callers that store it. The action is a pointer to a
    // CheatPanel method without parameters, so a cheat that needs anything else cannot use this
    // helper.
    const auto tile = [&](const char* name, const char* text, Icon icon, Color color, void (CheatPanel::*action)()) {
        const auto button = TileButton(grid, name, icon, Plain(text), color, Wide().Height(kTileHeight));
        button->clicked.Subscribe(panel, action);
        return button->gameObject;
    };
    tile("AddCash", "Add cash", Icon::Cash, theme::kBrand, &CheatPanel::AddCash);
    tile("AddEnergy", "Add energy", Icon::Bolt, theme::kBrand, &CheatPanel::AddEnergy);
    tile("AddExp", "Add experience", Icon::Star, theme::kBrand, &CheatPanel::AddExp);
    tile("SetLevel", "Set level", Icon::Trophy, theme::kBrand, &CheatPanel::ModifyLevel);
    tile("MinSpawn", "Min spawn interval", Icon::Person, theme::kSlate, &CheatPanel::SetMinSpawnInterval);
    tile("MaxSpawn", "Max spawn interval", Icon::People, theme::kSlate, &CheatPanel::SetMaxSpawnInterval);
    tile("SpawnItem", "Spawn item", Icon::Box, theme::kSlate, &CheatPanel::SpawnItem);
    // The panel keeps these two objects because they are the two sides of one switch.
    panel.noAdsBtn = tile("NoAds", "Turn ads off", Icon::Stop, theme::kSlate, &CheatPanel::NoAds);
    panel.adsBtn = tile("ReactivateAds", "Turn ads on", Icon::Play, theme::kSlate, &CheatPanel::ReactivateAds);
    tile("ToggleFPS", "Frame rate", Icon::Speed, theme::kSand, &CheatPanel::ToggleFPS);
    tile("ToggleConsole", "Log console", Icon::List, theme::kSand, &CheatPanel::ToggleConsole);

    // Made without the helper because its click goes to the toggle and not to the panel. The
    // caption starts empty, and the toggle is given the label.
    const auto sandbox = TileButton(grid, "Sandbox", Icon::Chart, {}, theme::kSand, Wide().Height(kTileHeight));
    auto& toggle = sandbox->gameObject->Add<AdjustSandboxToggle>();
    toggle.label = sandbox->label;
    sandbox->clicked.Subscribe(toggle, &AdjustSandboxToggle::ToggleSandbox);
}

Ref<GameObject> BuildPanel(GameObject& root) {
    const DialogParts dialog = Dialog(ScreenCanvas(root, "CheatCanvas", order::kCheats), "CheatPanel", Plain("Cheats"),
                                      {.width = 1440, .icon = Icon::Bug, .color = theme::kSlate});
    // Hidden before its components are added, so the panel stays closed until the cheat button
    // activates it.
    dialog.root->SetActive(false);
    dialog.root->Add<Modal>(kDialog);
    auto& panel = dialog.root->Add<CheatPanel>();
    panel.canvasGroup = dialog.root->Add<CanvasGroup>();
    panel.window = dialog.window->transform;
    panel.hidePos = {680, -320, 0};
    dialog.close->clicked.Subscribe(panel, &CheatPanel::Close);
    BuildActions(dialog.body, panel);

    const auto identifiers = Row(dialog.body, "Identifiers", Wide());
    // This label and the installation one start empty, and the panel holds both.
    panel.token = Label(identifiers, "Token", {}, theme::kCaption.Verbatim());
    Spacer(identifiers);
    Label(identifiers, "Caption", Plain("Installation:"), theme::kCaption);
    panel.installationToken = Label(identifiers, "Installation", {}, theme::kCaption.Verbatim());
    return dialog.root;
}

}  // namespace

void BuildCheats(GameObject& root, SceneReferences& refs) {
    // The capture runs BuildPanel once, right here, and not at the click. The click merely
    // activates the stored panel. The settings must have been built, since their button is looked
    // up now.
    refs.settingManager->cheatBtn->Get<Button>()->clicked.Subscribe(
        refs, [panel = BuildPanel(root)] { panel->SetActive(true); });

    const auto readouts = Column(ScreenCanvas(root, "ReadoutCanvas", order::kSystem), "Readouts",
                                 At(Anchor::Bottom, {0, theme::kGap}), {.gap = 8});
    refs.cheatManager->console = BuildReadout(readouts, "Console", theme::kMist, LastLogLines);
    refs.cheatManager->fps = BuildReadout(readouts, "FPS", theme::kGreen, FrameRate);
}

}  // namespace sl
