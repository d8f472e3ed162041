#pragma once

#include <memory>

#include "engine/storage/Archive.h"
#include "game/core/Asset.h"

namespace sl {

struct SaveState {
    bool isUnlocked = false;

    virtual ~SaveState() = default;
    virtual void Fields(Archive& archive) { archive("isUnlocked", isUnlocked); }
};

/// An asset with a small state of its own, saved under its serialization key.
class SavableSO : public Asset {
public:
    std::string serializationKey;
    bool defaultUnlocked = false;

    /// The first use reads what is stored, so no write can erase a state unread.
    SaveState& saveState();
    void Init();
    void Unlock();
    void Save();
    virtual void OnDeserializationDone() {}
    virtual void Activate() {}
    virtual void Deactivate() {}

private:
    virtual std::unique_ptr<SaveState> NewState() const { return std::make_unique<SaveState>(); }

    std::unique_ptr<SaveState> _saveState;
};

}  // namespace sl
