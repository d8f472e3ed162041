/*
 * Keeps the language buttons in step with the selected language and closes the picker. The
 * selection is read back from Localization on opening and after a choice, so the panel stores no
 * copy of it.
 */
#include "game/core/LanguagePanel.h"

#include "engine/text/Localization.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/AdsManagerAdmob.h"

namespace sl {

void LanguageBtn::SetSelectionState(bool isSelected) {
    selected->SetActive(isSelected);
    deselected->SetActive(!isSelected);
}

void LanguagePanel::OnEnable() {
    ShowSelection();
}

void LanguagePanel::SetLanguage(int index) {
    Scene::Get<Localization>().Select(index);
    ShowSelection();
}

void LanguagePanel::ShowSelection() {
    const int current = Scene::Get<Localization>().Selected();
    for (int i = 0; i < int(btnList.size()); ++i) btnList[i]->SetSelectionState(i == current);
}

void LanguagePanel::Close() {
    // In the first session the panel closes directly; later, closing is left to the ad's callback.
    // `onClose` runs in both cases.
    if (Refs().saveManager->isFirstSession) {
        ClosePanel(*gameObject);
    } else {
        AdsManagerAdmob::instance->ShowInterstitialAd({*this, [this] { ClosePanel(*gameObject); }},
                                                      Constants::FA_CloseSetting);
    }
    onClose();
}

}  // namespace sl
