#include "core/audio/MusicSystem.h"

MusicSystem *MusicSystem::s_instance = nullptr;

MusicSystem *MusicSystem::getInstance() {
  if (!s_instance)
    s_instance = new MusicSystem();
  return s_instance;
}

void MusicSystem::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void MusicSystem::update(double) {}
