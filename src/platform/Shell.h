#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Callback.h"

namespace sl {

/// What the device's own interface does for the game.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens an http(s) address in the browser. For any other, or none, a toast tells the player so.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Opens one of the game's own pages in the browser, at its `section`. A toast tells the player when it cannot.
    virtual void OpenPage(const std::filesystem::path& page, const std::string& section) = 0;
    /// A short message above everything else.
    virtual void ShowToast(const std::string& text) = 0;
    /// Answers on a later frame; with an empty path when the player cancels.
    virtual void PickFile(Callback<std::filesystem::path> picked) = 0;
};

}  // namespace sl
