#pragma once

#include <gtest/gtest.h>

#include "KWindowSDL.h"
#include "atlas/ImageMaps.h"
#include "shell/Manager.h"

// The program draws through the shell's engine window, whose clipping,
// transforms and text the play screen relies on: it takes the fixture
// window's place before any picture is loaded.
inline void takeEngineWindow(KWindowSDL *&window) {
  ImageMaps::deleteInstance();
  delete window;
  Manager::createEngineWindow();
  window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->createGameWindow(64, 64, 32, true, "play"));
  ImageMaps::getInstance();
}
