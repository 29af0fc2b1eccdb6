#include "play/HelperArrows.h"

HelperArrows::HelperArrows(GameWindow *owner) : m_owner(owner) {}

HelperArrows::~HelperArrows() = default;
