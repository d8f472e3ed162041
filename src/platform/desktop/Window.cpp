/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's input.
 * Poll updates the screen size first and then passes each queued event to Handle, which feeds
 * touches, wheel, keys and text to Input. The mouse and fingers share one set of touch numbers,
 * and positions are turned from SDL's top-left origin into pixels counted from the bottom left.
 * QueueMouse goes the other way, putting made-up mouse events into SDL's queue for a later Poll to
 * read.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/desktop/Keys.h"

namespace sl {
namespace {

// The mouse's touch number. Fingers are numbered from the next one up.
constexpr int kMouseTouch = 0;
constexpr glm::ivec2 kSmallestWindow{640, 360};

// The attributes have to be set before the window is created, since SDL reads them then. Gives
// null on failure, which the constructor checks for through the context.
SDL_Window* Create(Window::Kind kind, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable can have more pixels than the window has units, so the
    // two sizes must not be mixed.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Window::Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Shelf Life", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

TouchPhase PhaseOfFinger(Uint32 type) {
    return type == SDL_FINGERDOWN ? TouchPhase::Began : type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

// Hints that choose and set up the video driver have to be in place before SDL_Init.
Window::Video::Video(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    // The override outranks a driver named in the environment, which an ordinary hint would not.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland prints a complaint of its own when it is tried outside a session.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // With "0", SDL turns an interrupt into SDL_QUIT, which closes the window in the usual way.
    // Offscreen, signals keep their normal effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // One press must stay one touch, whatever the environment asks for: SDL can copy a touch as a mouse and a mouse
    // as a touch.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_TOUCH_EVENTS, "0", SDL_HINT_OVERRIDE);
    // The click that gives the window focus also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no display SDL falls back on drawing for nobody, which only someone who asked for it can want.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (started && (SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0)) {
        return;
    }
    // A constructor that throws gets no destructor call, so SDL is shut down here.
    SDL_Quit();
    throw StartupError("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Kind kind, glm::ivec2 size)
    : video(kind),
      window(Create(kind, size), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // The context is also null when the window could not be made, so this one check covers both,
    // and SDL_GetError tells which it was.
    if (!context) {
        throw StartupError(
            fmt::format("OpenGL ES 3 is not available ({}). Update the graphics driver, or install libgl1-mesa-dri.",
                        SDL_GetError()));
    }
    // The smallest size and the wait for the display's refresh are only for a window that is on
    // show.
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Window::Status Window::Poll(Input& input) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // Set before the events are handled, as their positions are scaled by it. At least 1 by 1,
    // even when the drawable is empty.
    input.screen.size = glm::max(size, 1);
    // SDL sends text events only while text input is on, so it is switched whenever the game's
    // wish and SDL's state differ.
    if (input.typing != bool(SDL_IsTextInputActive())) input.typing ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
    // Read afresh at each poll, while `closed` and `focused` keep what the events last made them.
    status.minimized = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
    return status;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: status.closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event, input); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            input.FeedTouch(kMouseTouch, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                            ToPixels(event.button.x, event.button.y, input.screen));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only with the left button held, so a hovering mouse feeds no touch.
            if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.FeedTouch(kMouseTouch, TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y, input.screen));
            break;
        case SDL_MOUSEWHEEL:
            input.FeedWheel(event.wheel.preciseY, ToPixels(event.wheel.mouseX, event.wheel.mouseY, input.screen));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A laptop's touchpad reports fingers too, but those already move the mouse; and a copy of the mouse is the
            // mouse again.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            // SDL gives a finger's place as fractions from the top left. On a screen of 800 by
            // 600, (0.25, 0.25) becomes (200, 450).
            FeedFinger(event.tfinger.fingerId, PhaseOfFinger(event.type),
                       Vec2(event.tfinger.x, 1 - event.tfinger.y) * input.screen.size, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats as further SDL_KEYDOWN events, and these are fed as well.
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.FeedText(event.text.text); break;
    }
}

void Window::HandleWindowChange(int change, Input& input) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) status.focused = true;
    // On losing focus everything held is let go, because its release may never arrive here. The
    // finger slots are emptied too, so a finger still down is ignored by FeedFinger until it
    // begins a new touch.
    if (change != SDL_WINDOWEVENT_FOCUS_LOST) return;
    status.focused = false;
    fingers.clear();
    input.ReleaseAll();
}

// Gives each of SDL's finger ids a small touch number that stays the same while the finger is
// down. Two fingers get 1 and 2; if the first lifts, the second stays 2 and the next finger down
// takes 1. That is why a lifted finger's slot is blanked and not erased, which would renumber
// those after it.
void Window::FeedFinger(int64_t finger, TouchPhase phase, Vec2 position, Input& input) {
    auto slot = std::ranges::find(fingers, std::optional(finger));
    if (slot == fingers.end()) {
        // A move or lift of a finger with no slot belongs to a touch already let go.
        if (phase != TouchPhase::Began) return;
        slot = std::ranges::find(fingers, std::optional<int64_t>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(finger);
    // The number comes from the slot's place, so it still holds for the Ended phase, after the
    // slot has been blanked.
    input.FeedTouch(kMouseTouch + 1 + int(slot - fingers.begin()), phase, position);
}

// Takes drawable pixels from the bottom left and undoes what ToPixels does. With a window of 800
// by 600 and a drawable of 1600 by 1200, (400, 300) is the place (0.25, 0.25) and goes out as x
// 200, y 450.
void Window::QueueMouse(TouchPhase phase, Vec2 pixels) {
    glm::ivec2 size, drawable;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    SDL_GL_GetDrawableSize(window.get(), &drawable.x, &drawable.y);
    const Vec2 place = pixels / Vec2(glm::max(drawable, 1));
    const int x = int(std::lround(place.x * float(size.x))), y = int(std::lround((1 - place.y) * float(size.y)));

    // The second event is the finger copy that SDL can make of a mouse. Handle must drop it by its
    // touch id, so one press stays one touch.
    SDL_Event mouse{}, copy{};
    if (phase == TouchPhase::Moved) {
        mouse.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
        copy.type = SDL_FINGERMOTION;
    } else {
        const bool down = phase == TouchPhase::Began;
        mouse.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = x,
                        .y = y};
        copy.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    }
    // This overwrites the whole event, type included, so the type set above is passed in again.
    copy.tfinger = {.type = copy.type, .touchId = SDL_MOUSE_TOUCHID, .x = place.x, .y = 1 - place.y, .pressure = 1};
    for (SDL_Event& event : {std::ref(mouse), std::ref(copy)}) {
        // Only a negative result is an error; 0 means that an event filter left the event out.
        if (SDL_PushEvent(&event) < 0) throw std::runtime_error(fmt::format("SDL took no event: {}", SDL_GetError()));
    }
}

// Flips y and scales window units up to drawable pixels. With the same sizes as in QueueMouse,
// (200, 450) becomes (200, 150) and then (400, 300).
Vec2 Window::ToPixels(int x, int y, const Screen& screen) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vec2(x, size.y - y) * screen.size / Vec2(glm::max(size, 1));
}

}  // namespace sl
