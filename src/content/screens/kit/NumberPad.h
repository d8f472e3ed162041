#pragma once

#include "content/screens/kit/Controls.h"

namespace sl::ui {

/// Adds a display, the keys "0" to "9", "Point" and "Delete", and "OK" to a column. Returns the display's text.
Ref<Text> NumberPad(Node column, Callback<char> typed, Callback<> deleted, Callback<> confirmed);

}  // namespace sl::ui
