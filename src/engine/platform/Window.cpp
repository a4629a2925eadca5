/*
 * Opens an SDL window with an OpenGL renderer, draws the Director's scene into it and hands its
 * events to an InputRouter. open gives out a window only when create went through, so the other
 * methods may count on the device, Renderer and router being there. Drawing and input share
 * fitInto, which centres the picture between bars: getViewport applies it to output pixels,
 * toWorld to window coordinates, which differ on a high-density display.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/InputRouter.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

/// Of the display's usable area; the rest is for the title bar.
constexpr float kDisplayShare = 0.92f;
constexpr float kSmallestScale = 0.25f;
constexpr int kUsualRefreshRate = 60;

/// The largest rectangle of the picture's shape in the middle of the room.
PixelRect fitInto(Size picture, int roomWidth, int roomHeight) {
    // The tighter side decides. A 960 x 640 picture in a 1920 x 1080 room gets min(2, 1.6875), so
    // it becomes 1620 x 1080 with a bar of 150 on either side.
    const float scale = std::min(roomWidth / picture.width, roomHeight / picture.height);
    // A window whose size was rounded gets no bar of one pixel.
    const auto side = [&](float length, int room) {
        const int pixels = static_cast<int>(std::lround(length * scale));
        // At least 1 even in a room of size 0, as toWorld divides by the result.
        return std::max(1, room - pixels <= 1 ? room : pixels);
    };
    const int width = side(picture.width, roomWidth), height = side(picture.height, roomHeight);
    return {(roomWidth - width) / 2, (roomHeight - height) / 2, width, height};
}

// Headless, or when the display's bounds are unknown, a point is one pixel; otherwise the picture
// is fitted into a share of the first display. create uses only the width and height.
PixelRect firstWindowSize(bool headless) {
    const Size winSize = getWinSize();
    SDL_Rect display;
    if (headless || SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return {0, 0, static_cast<int>(winSize.width), static_cast<int>(winSize.height)};
    }
    return fitInto(winSize, static_cast<int>(display.w * kDisplayShare), static_cast<int>(display.h * kDisplayShare));
}

/// Left to itself the allocator keeps the room of decoded pictures long after they have been uploaded.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

/// SDL falls back on these drivers when there is no display, and the game would then run unseen.
bool fellBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint, as create does for headless or as the environment may, was
    // chosen on purpose and is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    // Made on the device, so it goes before it, and the device goes before its window. The checks
    // are needed because create may have stopped at any step.
    _pRenderer.reset();
    if (_pDevice) SDL_DestroyRenderer(_pDevice);
    if (_pWindow) SDL_DestroyWindow(_pWindow);
    if (_bVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<Window> window(new Window);
    if (window->create(options)) return window;
    // Composed before `window` is destroyed on return, since the SDL calls of its destructor could
    // replace the message.
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    return nullptr;
}

bool Window::create(const WindowOptions& options) {
    returnLargeBlocksAtOnce();
    if (options.headless) {
        // The override priority beats a driver set in the environment. The hint must stand before
        // SDL_InitSubSystem, which picks the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps a headless window's events, so SDL must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a render driver, as above, would otherwise leave batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _bVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_bVideoStarted) return false;
    // SDL_SetError returns -1, so this is false, and open finds the text in SDL_GetError.
    if (fellBackOffScreen()) return SDL_SetError("no display was found") == 0;

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const PixelRect size = firstWindowSize(options.headless);
    const Uint32 flags = options.headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _pWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags | SDL_WINDOW_OPENGL);
    if (!_pWindow) return false;
    const Uint32 vsync = options.vsync && !options.headless ? SDL_RENDERER_PRESENTVSYNC : 0;
    _pDevice = SDL_CreateRenderer(_pWindow, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!_pDevice) return false;

    if (!options.headless) {
        SDL_SetWindowMinimumSize(_pWindow, static_cast<int>(getWinSize().width * kSmallestScale),
                                 static_cast<int>(getWinSize().height * kSmallestScale));
        if (!options.icon.empty()) setIcon(options.icon);
    }
    _pRenderer = std::make_unique<Renderer>(_pDevice);
    _pInput = std::make_unique<InputRouter>([this](Vec2 point) { return toWorld(point); });
    return true;
}

void Window::setIcon(const std::string& name) {
    SDL_Surface* icon = IMG_Load(FileUtils::getInstance().fullPathFor(name).c_str());
    if (!icon) return reportFault("icon \"{}\" is missing or cannot be read", name);
    SDL_SetWindowIcon(_pWindow, icon);
    SDL_FreeSurface(icon);
}

PixelRect Window::getViewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_pDevice, &width, &height);
    return fitInto(getWinSize(), width, height);
}

Vec2 Window::toWorld(Vec2 windowPoint) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_pWindow, &width, &height);
    const Size winSize = getWinSize();
    const PixelRect picture = fitInto(winSize, width, height);
    // World y points up and window y down, hence the 1 minus. With the picture at x 150, 1620 x
    // 1080 in size, and a 960 x 640 world, the window's point (960, 540) becomes (480, 320).
    // Points on the bars come out beyond the world's edges, which is how InputRouter tells them
    // from touches.
    return {(windowPoint.x - picture.x) / picture.width * winSize.width,
            (1 - (windowPoint.y - picture.y) / picture.height) * winSize.height};
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) _pInput->handle(event);
}

void Window::render(SceneNode* overlay) {
    _pRenderer->drawScene(Director::getInstance().getScene(), getWinSize(), getViewport(), overlay);
}

void Window::draw(SceneNode* overlay) {
    if (isMinimized()) return;
    render(overlay);
    SDL_RenderPresent(_pDevice);
}

std::unique_ptr<Bitmap> Window::capture() {
    // Drawn anew and read before any present, after which the back buffer's content is undefined.
    render(nullptr);
    const PixelRect viewport = getViewport();
    auto picture = std::make_unique<Bitmap>(viewport.width, viewport.height);
    if (SDL_RenderReadPixels(_pDevice, nullptr, SDL_PIXELFORMAT_RGBA32, &picture->at(0, 0), picture->pitch()) != 0) {
        return nullptr;
    }
    return picture;
}

bool Window::saveScreenshot(const std::string& path) {
    const auto picture = capture();
    return picture && picture->savePng(path);
}

void Window::finishDrawing() {
    const PixelRect viewport = getViewport();
    const SDL_Rect corner{viewport.x, viewport.y, 1, 1};
    Color pixel;
    // Reading a pixel back makes the driver finish what was queued; its value is not used.
    SDL_RenderReadPixels(_pDevice, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool Window::isMinimized() const { return SDL_GetWindowFlags(_pWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

int Window::getDrawCalls() const { return _pRenderer->getDrawCalls(); }

int Window::getPixelsSent() const { return _pRenderer->getPixelsSent(); }

std::int64_t Window::getPixelsDrawn() const { return _pRenderer->getPixelsDrawn(); }

int Window::getScreensMade() const { return _pRenderer->getScreensMade(); }

int Window::getRefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_pWindow), &mode) == 0;
    // SDL reports 0 for a rate that it does not know.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace qm
