#include "apps/window/GameWindow.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace app {
namespace {

// Small enough for a laptop's half screen, large enough that the phone layout still reads.
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;

}  // namespace

SdlVideo::SdlVideo() {
  ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!ok_) return;
  fonts_ = TTF_Init() == 0;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlVideo::~SdlVideo() {
  if (!ok_) return;
  IMG_Quit();
  if (fonts_) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<GameWindow> GameWindow::open(const char* title, int width, int height, std::string& whyNot) {
  // Stand-ins and photos scaled to a button's size look smooth rather than blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    whyNot = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    whyNot = std::string("the window cannot be drawn in: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // Vsync is asked for, but a driver may claim it and not wait: the frame loop paces itself.
  return std::unique_ptr<GameWindow>(new GameWindow(window, renderer));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  readSizes();
}

GameWindow::~GameWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void GameWindow::readSizes() {
  int ww = 0;
  int wh = 0;
  int dw = 0;
  int dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  bridge_.setSizes({static_cast<float>(ww), static_cast<float>(wh)}, {static_cast<float>(dw), static_cast<float>(dh)});
}

bool GameWindow::pollEvents(engine::Input& input) {
  bool open = true;
  bridge_.startFrame(input);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (bridge_.handle(event, input)) {
      case InputBridge::Outcome::Quit:
        open = false;
        break;
      case InputBridge::Outcome::Resized:
        readSizes();
        break;
      case InputBridge::Outcome::None:
        break;
    }
  }
  input.setScreenSize(bridge_.drawableSize());
  return open;
}

}  // namespace app
