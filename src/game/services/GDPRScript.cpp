/*
 * Asks for consent in steps, each started by the previous one's callback on the main thread:
 * update the information, show the form if required, then start the ads. A saved answer skips them
 * all.
 */
#include "game/services/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/SaveKeys.h"
#include "game/services/AdsManagerAdmob.h"
#include "platform/Platform.h"

namespace sl {

void GDPRScript::Start() {
    if (Prefs().Has(saveKey::kConsent)) return AdsManagerAdmob::instance->InitAdmob();
    Host().ads->UpdateConsentInfo(Host().mainThread.Forward<bool>({*this, &GDPRScript::OnInfoUpdated}));
}

void GDPRScript::OnInfoUpdated(bool succeeded) {
    if (!succeeded) {
        Log::Info("--------CMP Error-------");
        return AdsManagerAdmob::instance->InitAdmob();
    }
    Host().ads->ShowConsentFormIfRequired(Host().mainThread.Forward<bool>({*this, &GDPRScript::OnFormEnded}));
}

void GDPRScript::OnFormEnded(bool succeeded) {
    if (!succeeded) {
        Log::Info("--------Form CMP Error-------");
        return AdsManagerAdmob::instance->InitAdmob();
    }
    // Nothing is saved here, so the next launch asks again.
    if (!Host().ads->CanRequestAds()) return;
    Log::Info("--------Can request CMP-------");
    // Saved only after the form step succeeds and ads are allowed.
    Prefs().SetInt(saveKey::kConsent, 1);
    AdsManagerAdmob::instance->InitAdmob();
    Prefs().Flush();
}

}  // namespace sl
