#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

class Bitmap;
class InputRouter;
class Renderer;
class SceneNode;

struct WindowOptions {
    std::string title;
    /// A picture's resource name, or empty.
    std::string icon;
    /// Draws off screen, at one pixel a point, and needs no display.
    bool headless = false;
    bool vsync = true;
};

/// Shows the Director's scene, letterboxed, and feeds the Director with input: the mouse as a touch, the wheel,
/// Escape as the back key, F2 as a shake, typed and pasted text. One may be opened at any time while an Engine exists.
class Window {
public:
    /// Null when there is no display or no way to draw; `error` then says why.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();

    void pumpEvents();
    /// Draws and shows the present frame, with `overlay` above the scene. A minimised window draws nothing.
    void draw(SceneNode* overlay = nullptr);
    /// The present frame without the bars; null if it cannot be read.
    std::unique_ptr<Bitmap> capture();
    /// The same as a PNG file.
    bool saveScreenshot(const std::string& path);
    /// Waits until what was drawn is really done, for whoever times a frame.
    void finishDrawing();

    bool isMinimized() const;
    /// Of the last frame drawn.
    int getDrawCalls() const;
    /// Of pictures sent to the GPU, in the last frame drawn and after it.
    int getPixelsSent() const;
    std::int64_t getPixelsDrawn() const;
    /// Of pictures as large as the window, made on the GPU for drawing to since its size last changed.
    int getScreensMade() const;
    /// Of the display, in frames a second.
    int getRefreshRate() const;

private:
    Window();
    bool create(const WindowOptions& options);
    void setIcon(const std::string& name);
    PixelRect getViewport() const;
    Vec2 toWorld(Vec2 windowPoint) const;
    void render(SceneNode* overlay);

    SDL_Window* _pWindow = nullptr;
    SDL_Renderer* _pDevice = nullptr;
    std::unique_ptr<Renderer> _pRenderer;
    std::unique_ptr<InputRouter> _pInput;
    bool _bVideoStarted = false;
};

}  // namespace qm
