#include "entity/looks/ParticleEngine.h"

ParticleEngine::ParticleEngine(PGUI::Window *window, int count) : m_window(window), m_count(count < 0 ? 0 : count) {}

ParticleEngine::~ParticleEngine() {}

void ParticleEngine::update() {}

void ParticleEngine::draw(const ViewTransform *) {}
