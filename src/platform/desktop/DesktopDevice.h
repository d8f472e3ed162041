#pragma once

#include "platform/Device.h"

namespace sl {

/// The facts of the machine the game is running on.
Device DesktopDevice();

}  // namespace sl
