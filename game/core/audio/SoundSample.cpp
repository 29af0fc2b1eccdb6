#include "core/audio/SoundSample.h"

SoundSample::SoundSample(const std::string &fileName) : m_fileName(fileName) {}
