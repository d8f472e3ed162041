#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Input.h"

struct SDL_Window;
union SDL_Event;

namespace sl {

/// A surface with a current OpenGL ES 3 context, and the fingers, mouse and keys that reach it.
class Window {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };
    struct Status {
        bool focused = true;
        bool minimized = false;
        /// The window was closed, or the process asked to end.
        bool closed = false;
    };

    /// Throws StartupError without a display or OpenGL ES 3.
    Window(Kind kind, glm::ivec2 size);

    /// Feeds `input` what has happened since the last call, and the surface's size.
    Status Poll(Input& input);
    void Present();
    /// Queues for the next Poll what the desktop sends when the left mouse button goes down, moves or comes up at a
    /// point of the surface: the mouse's event, and the touch that SDL makes of it when it is asked to.
    void QueueMouse(TouchPhase phase, Vec2 pixels);

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowChange(int change, Input& input);
    void FeedFinger(int64_t finger, TouchPhase phase, Vec2 position, Input& input);
    /// From the desktop's units, with y downward, to the surface's pixels.
    Vec2 ToPixels(int x, int y, const Screen& screen) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Status status;
    /// The device's name for each finger that is down, by touch id less one; the mouse is touch 0.
    std::vector<std::optional<int64_t>> fingers;
};

}  // namespace sl
