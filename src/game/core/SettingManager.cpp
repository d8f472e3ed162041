/*
 * Applies each player setting to its control, to the part of the game it governs and to the
 * settings record, then saves the whole record. Loading runs through the same setters as the
 * player's own changes, so both take one path. Repeated taps on the panel's title lead through the
 * numpad to the cheat button, whose visibility is saved as well. The remaining buttons open pages
 * outside the game.
 */
#include "game/core/SettingManager.h"

#include <array>

#include "engine/render/Lighting.h"
#include "engine/text/Localization.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "game/core/AudioManager.h"
#include "game/core/InputManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/AdsManagerAdmob.h"
#include "platform/Platform.h"

namespace sl {
namespace {

struct GraphicLevel {
    int frameRate;
    int leastMemoryMb;
};

// The index is the graphic level. The memory needed never falls from one level to the next, which
// DefaultGraphic relies on when it tests from the top.
constexpr std::array<GraphicLevel, Lighting::kQualityLevels> kGraphicLevels{
    {{30, 0}, {60, 0}, {60, 5001}, {120, 7001}}};
constexpr int kTapsForPasscode = 10;

bool DeviceAllows(int level) {
    return level >= 0 && level < int(kGraphicLevels.size()) &&
           Host().device.memoryMb >= kGraphicLevels[level].leastMemoryMb;
}

/// One below the best that the device allows.
int DefaultGraphic() {
    // With 8000 MB level 3 is allowed and 2 is chosen, with 6000 MB level 2 is allowed and 1 is
    // chosen, and with 4000 MB it is 0.
    return DeviceAllows(3) ? 2 : DeviceAllows(2) ? 1 : 0;
}

}  // namespace

void SettingManager::LoadSetting(const std::optional<SettingSaveData>& saved) {
    // Without a saved record only the graphic level is chosen for the device, and the rest take
    // the defaults of SettingSaveData.
    const SettingSaveData loaded = saved.value_or(SettingSaveData{.graphic = DefaultGraphic()});
    // Each setter below saves, and SaveSetting takes cheatActivated from this button, so it has to
    // be in its starting state first. The early saves hold a partly filled record, and the last
    // one completes it.
    cheatBtn->SetActive(false);
    SetMusic(loaded.music);
    SetSfx(loaded.sfx);
    SetSensitivity(loaded.sensitivity);
    SetGraphic(loaded.graphic);
}

void SettingManager::SetMusic(bool on) {
    settings.music = on;
    musicSwitch->SetOnSilently(on);
    Refs().audioManager->SetMuteMusic(!on);
    SaveSetting();
}

void SettingManager::SetSfx(bool on) {
    settings.sfx = on;
    sfxSwitch->SetOnSilently(on);
    AudioManager& audio = *Refs().audioManager;
    audio.SetMuteSfx(!on);
    if (Live()) audio.PlayAtPlayer(audio.notiSoundSuccess);
    SaveSetting();
}

void SettingManager::SetGraphic(int level) {
    settings.graphic = level;
    graphicSelector->SelectSilently(level);
    // This is also the bounds check for kGraphicLevels. A level that is out of range or needs more
    // memory is still shown and saved, but quality and frame rate stay as they were.
    if (DeviceAllows(level)) {
        Scene::Get<Lighting>().quality = level;
        Host().targetFrameRate = kGraphicLevels[level].frameRate;
    }
    SaveSetting();
}

void SettingManager::SetSensitivity(float sensitivity) {
    // The slider holds a saved value to its range.
    sensitivitySlider->SetValueSilently(sensitivity);
    InputManager::instance->camsensitivity = settings.sensitivity = sensitivitySlider->Value();
    SaveSetting();
}

void SettingManager::SaveSetting() {
    // The button itself holds this state, so it is copied into the record just before every save.
    settings.cheatActivated = cheatBtn->ActiveSelf();
    Refs().saveManager->SaveSetting(settings);
}

void SettingManager::Open() {
    OpenPanel(*gameObject);
}

void SettingManager::Close() {
    if (Refs().loadingPanel->loaded) AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_CloseSetting);
    ClosePanel(*gameObject);
}

void SettingManager::OnTitleClick() {
    // The first nine taps only count. The tenth opens the numpad, and the count starts again from
    // zero.
    if (++titleClickCount < kTapsForPasscode) return;
    titleClickCount = 0;
    Refs().uiManager->numpadKeyboard->InitSecret({*this, &SettingManager::OnPasscode}, "Password: ");
}

void SettingManager::OnPasscode(const std::string& typed) {
    // Digit for digit: as a number, a long passcode would be rounded to another.
    if (typed != Host().config.cheatPasscode) return;
    cheatBtn->SetActive(true);
    SaveSetting();
}

void SettingManager::OnPrivacyPolicyClick() {
    OpenPage(Host().config.privacyPolicyUrl, privacyPolicyPage);
}

void SettingManager::OnTermOfServiceClick() {
    OpenPage(Host().config.termsOfServiceUrl, termsOfServicePage);
}

void SettingManager::OpenPage(const std::string& configured, const std::filesystem::path& shipped) {
    // A configured address wins. Otherwise the page shipped with the game opens, with the code of
    // the selected language.
    if (!configured.empty()) return Host().shell->OpenUrl(configured);
    Host().shell->OpenPage(shipped, std::string(kLanguages.at(Scene::Get<Localization>().Selected()).code));
}

void SettingManager::OnSupportClick() {
    Host().shell->OpenUrl(Host().config.supportUrl);
}

void SettingManager::OnEmailClick() {
    Host().shell->OpenUrl(Host().config.contactUrl);
}

void SettingManager::OnCommunityClick() {
    Host().shell->OpenUrl(Host().config.communityUrl);
}

}  // namespace sl
