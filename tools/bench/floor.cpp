// What the game is measured against: a bare window that draws only the background.
//
// quillmere-floor PICTURE FRAMES prints a line after its first frame, and then its median frame and its memory.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "bench/Measure.h"

int main(int argc, char** argv) {
    constexpr int kWidth = 768, kHeight = 1366;
    if (argc != 3) return 2;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* background = IMG_LoadTexture(renderer, argv[1]);
    if (!background) return std::fprintf(stderr, "quillmere-floor: %s\n", SDL_GetError()), 1;

    std::vector<double> frames;
    for (int count = std::atoi(argv[2]); count > 0; --count) {
        const double began = qm::nowMillis();
        const SDL_Rect part{0, 0, kWidth, kHeight}, corner{0, 0, 1, 1};
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, &part, nullptr);
        SDL_RenderPresent(renderer);
        // Reading a pixel waits until the frame is really drawn.
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        frames.push_back(qm::nowMillis() - began);
        if (frames.size() == 1) std::puts("drawn"), std::fflush(stdout);
    }
    std::printf("%f %f\n", qm::median(frames), qm::residentMegabytes());
    SDL_Quit();
    return 0;
}
