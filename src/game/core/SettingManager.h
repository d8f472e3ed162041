#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Component.h"
#include "game/core/SettingSaveData.h"

namespace sl {

class Selector;
class Slider;
class Switch;

/// The settings panel, and the owner of the settings: each is applied and saved as soon as it changes.
class SettingManager final : public Component {
public:
    Ref<Switch> musicSwitch, sfxSwitch;
    Ref<Selector> graphicSelector;
    Ref<Slider> sensitivitySlider;
    /// Hidden at every launch, until the title has been tapped ten times and the passcode typed.
    Ref<GameObject> cheatBtn;
    /// The game's own pages, each in every language, opened where no address is configured in their place.
    std::filesystem::path privacyPolicyPage, termsOfServicePage;

    /// Once at start-up, while the panel is still inactive. With no record, the defaults suit the device.
    void LoadSetting(const std::optional<SettingSaveData>& saved);
    const SettingSaveData& Current() const { return settings; }

    void SetMusic(bool on);
    void SetSfx(bool on);
    /// From 0 to 3. A level that the device has too little memory for is saved but not applied.
    void SetGraphic(int level);
    void SetSensitivity(float sensitivity);

    void Open();
    void Close();
    void OnTitleClick();

    void OnPrivacyPolicyClick();
    void OnTermOfServiceClick();
    void OnSupportClick();
    void OnEmailClick();
    void OnCommunityClick();

private:
    void OnEnable() override { titleClickCount = 0; }
    void OnPasscode(const std::string& typed);
    void OpenPage(const std::string& configured, const std::filesystem::path& shipped);
    void SaveSetting();

    SettingSaveData settings;
    int titleClickCount = 0;
};

}  // namespace sl
