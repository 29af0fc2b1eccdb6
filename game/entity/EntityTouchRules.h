#pragma once

class ElementEntity;
class ElementWall;

// False lets the entity pass through the wall: what the contact filter and
// the controllers' wall tests ask.
bool wallStopsEntity(const ElementWall &wall, const ElementEntity &entity);
