/*
 * Gives an asset a small state that is created and filled from the preferences on first use, then
 * written back whole through the save manager.
 */
#include "game/core/SavableSO.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"

namespace sl {

SaveState& SavableSO::saveState() {
    if (_saveState) return *_saveState;
    _saveState = NewState();
    if (const auto stored = Json::Parse(Prefs().GetString(serializationKey))) {
        try {
            Archive::Read(*stored, *_saveState);
        } catch (const JsonError& error) {
            Log::Loss("The saved state of {} is unreadable: {}", serializationKey, error.what());
        }
    }
    return *_saveState;
}

void SavableSO::Init() {
    // Unlock goes through saveState(), so the stored fields are read before Save writes them back.
    if (defaultUnlocked) Unlock();
    Refs().saveManager->RegisterAsSavableSO(*this);
}

void SavableSO::Unlock() {
    saveState().isUnlocked = true;
    Save();
}

void SavableSO::Save() {
    Refs().saveManager->SaveSavableSO(*this);
}

}  // namespace sl
