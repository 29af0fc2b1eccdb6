// The set-up every drawing benchmark shares: SDL's dummy video and audio
// drivers, a scratch folder for what the program reads and writes, and the
// engine window with its renderer, the one the toolkit draws through.
//
// endFrame() finishes a frame as the game's loop does. Without it SDL queues
// the draws without end: memory grows with every iteration and the figures
// measure queueing, not drawing.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "KMiscTools.h"
#include "KWindow.h"
#include "shell/Manager.h"

class BenchWindow {
public:
  // With onDisplay a program started where a display is (DISPLAY set, as
  // under Xvfb) draws there with the renderer SDL picks; else headless.
  explicit BenchWindow(const char *name, bool onDisplay = false) {
    if (!onDisplay || !std::getenv("DISPLAY"))
      setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? "/tmp" : temp) / name).string() + "XXXXXX";
    if (!mkdtemp(&pattern[0]))
      return;
    m_folder = pattern;
    setenv("XDG_DATA_HOME", (m_folder + "/user").c_str(), 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
      return;
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_folder + "/").c_str());
    m_ready = true;
  }

  // Closes the window (and SDL with it) and removes the scratch folder: after
  // everything drawn on the window is gone.
  ~BenchWindow() {
    Manager::deleteEngineWindow();
    if (m_ready) {
      KMiscTools::shutdown();
      SDL_Quit();
    }
    if (!m_folder.empty()) {
      std::error_code error;
      std::filesystem::remove_all(m_folder, error);
    }
  }

  BenchWindow(const BenchWindow &) = delete;
  BenchWindow &operator=(const BenchWindow &) = delete;

  // The scratch tree's atlas folder, made on the way (with its trailing
  // slash); empty when it cannot be made.
  std::string makeGraphicsFolder() const {
    const std::string graphics = m_folder + "/assets/built/graphics/";
    std::error_code error;
    std::filesystem::create_directories(graphics, error);
    return error ? std::string() : graphics;
  }

  // Opens the engine window, windowed, at width x height. A benchmark of the
  // application manager skips this: the manager opens it from its settings.
  bool open(int width, int height) {
    if (!m_ready)
      return false;
    Manager::createEngineWindow();
    KWindow *w = window();
    return w && w->createGameWindow(width, height, 32, true, "benchmark");
  }

  bool ready() const { return m_ready; }
  const std::string &folder() const { return m_folder; }
  KWindow *window() const { return Manager::getEngineWindow(); }

  void endFrame() {
    if (KWindow *w = window())
      w->flipBackBuffer(false);
  }

private:
  std::string m_folder;
  bool m_ready = false;
};
