/*
 * Builds the settings dialog and connects its controls to a SettingManager that sits on the
 * dialog's root. The upper part is a grid of preferences, the lower part a row of links, and both
 * store the controls that the manager needs later in its own fields. Changes go straight from a
 * control to a manager method, except for the player's own music and the language, which go
 * through the UI manager. No saved value is loaded here.
 */
#include "content/screens/SettingsScreen.h"

#include "content/screens/Panels.h"
#include "engine/core/Resources.h"
#include "game/core/LanguagePanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kControlWidth = 400;
constexpr float kLeastSensitivity = 0.1f, kMostSensitivity = 1.5f;

// Each switch, selector or slider is stored in `settings` before its `changed` is subscribed, so
// the manager can reach the control as well as hear from it. The order of the calls is the order
// of the cells in the grid.
void BuildPreferences(Node grid, SettingManager& settings, UIManager& ui) {
    settings.musicSwitch = OnOffSwitch(SettingRow(grid, "MusicRow", Icon::Music, "settings.music"), "Music");
    settings.musicSwitch->changed.Subscribe(settings, &SettingManager::SetMusic);

    settings.graphicSelector =
        ArrowSelector(SettingRow(grid, "GraphicsRow", Icon::Image, "settings.graphics"), "Graphics",
                      {"settings.low", "settings.medium", "settings.high", "settings.ultra"}, Width(kControlWidth));
    settings.graphicSelector->changed.Subscribe(settings, &SettingManager::SetGraphic);

    settings.sfxSwitch = OnOffSwitch(SettingRow(grid, "SoundsRow", Icon::Sound, "settings.sfx"), "Sounds");
    settings.sfxSwitch->changed.Subscribe(settings, &SettingManager::SetSfx);

    settings.sensitivitySlider = SliderBar(SettingRow(grid, "SensitivityRow", Icon::Swipe, "settings.sensitivity"),
                                           "Sensitivity", Width(kControlWidth));
    settings.sensitivitySlider->SetRange(kLeastSensitivity, kMostSensitivity);
    // From 0.1 to 1.5 is 1.4, which makes 28 steps of 0.05. A new range should stay a whole number
    // of steps, or its upper end falls between two of them.
    settings.sensitivitySlider->step = 0.05f;
    settings.sensitivitySlider->changed.Subscribe(settings, &SettingManager::SetSensitivity);

    PillButton(SettingRow(grid, "OwnMusicRow", Icon::Folder, "settings.ownMusic"), "OwnMusic", "settings.pickFile",
               theme::kBrand)
        ->clicked.Subscribe(ui, &UIManager::LoadMusic);
    // The panel is looked up through `ui` when the button is pressed, so the language panel need
    // not exist yet while this screen is being built.
    PillButton(SettingRow(grid, "LanguageRow", Icon::Language, "settings.language"), "Language",
               "settings.languageName", theme::kBrand, Width(kControlWidth))
        ->clicked.Subscribe(ui, [&ui] { OpenPanel(*ui.languagePanel->gameObject); });
}

void BuildLinks(Node row, SettingManager& settings) {
    // One entry for each link: a new one needs only a line here and a SettingManager method
    // without parameters.
    const struct {
        const char* name;
        const char* text;
        Icon icon;
        void (SettingManager::*open)();
    } links[] = {
        {"Privacy", "settings.privacy", Icon::Shield, &SettingManager::OnPrivacyPolicyClick},
        {"Terms", "settings.terms", Icon::Receipt, &SettingManager::OnTermOfServiceClick},
        {"Support", "settings.support", Icon::Help, &SettingManager::OnSupportClick},
        {"Contact", "settings.contact", Icon::Mail, &SettingManager::OnEmailClick},
        {"Community", "settings.community", Icon::People, &SettingManager::OnCommunityClick},
    };
    for (const auto& link : links) {
        TileButton(row, link.name, link.icon, link.text, theme::kSand, Grow().Height(128))
            ->clicked.Subscribe(settings, link.open);
    }
    // Kept out of the table, because it has no method to bind here: `settings` gets the object
    // itself. Its words are plain text, not a key to translate.
    settings.cheatBtn =
        TileButton(row, "Cheats", Icon::Bug, Plain("Cheats"), theme::kDanger, Grow().Height(128))->gameObject;
}

}  // namespace

// Both refs.uiManager and its settingPanel slot are used directly, so the UI manager has to be
// there first.
void BuildSettings(GameObject& root, SceneReferences& refs) {
    const DialogParts dialog = PopUp(root, "SettingsPanel", order::kSettings, "settings.title",
                                     {.width = 1680, .icon = Icon::Settings}, kFullScreen);
    auto& settings = dialog.root->Add<SettingManager>();
    refs.settingManager = settings;
    settings.privacyPolicyPage = ResourcePath("data/pages/privacy.html");
    settings.termsOfServicePage = ResourcePath("data/pages/terms.html");
    refs.uiManager->settingPanel = dialog.root;
    dialog.close->clicked.Subscribe(settings, &SettingManager::Close);
    // A secret: it neither moves nor clicks.
    dialog.title->gameObject->Add<Control>().clicked.Subscribe(settings, &SettingManager::OnTitleClick);

    // Six rows in two columns make three lines.
    BuildPreferences(Grid(Group(dialog.body, "Preferences", Wide()), 2), settings, *refs.uiManager);
    BuildLinks(Row(dialog.body, "Links", Wide()), settings);
}

}  // namespace sl
