#pragma once

#include "platform/Device.h"

namespace sl {

/// The facts of the machine the game is running on. Needs an open `Window`.
Device DesktopDevice();

}  // namespace sl
