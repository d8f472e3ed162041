#pragma once

#include "engine/storage/Archive.h"

namespace sl {

/// The root of the world's save records. Each kind names itself, and lists its base's fields before its own.
///
/// The load spawns an entry's "itemDataKey", asks the new object for a record of its own kind, reads the entry into
/// that and hands it back. So no list of kinds is kept, and Serialize must work before an object's first frame.
struct InteractableData {
    virtual ~InteractableData() = default;
    virtual const char* Kind() const { return "InteractableData"; }
    virtual void Fields(Archive&) {}
};

}  // namespace sl
