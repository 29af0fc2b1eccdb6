/*
 * Joins the song's path, curves its volume once, and preloads the stream that
 * EngineSound::loadMusic() later attaches by that path.
 */
#include "core/audio/MusicSong.h"

#include "core/Options.h"
#include "core/audio/EngineSound.h"
#include "data/Paths.h"

MusicSong::MusicSong(const std::string &fileName, double rawVolume)
    : m_path(Paths::getInstance()->getSoundsFolder() + fileName), m_volume(volumeCurve(rawVolume)) {
  EngineSoundFactory::get()->preloadMusic(m_path);
}
