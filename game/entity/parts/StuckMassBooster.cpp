#include "entity/parts/StuckMassBooster.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "entity/ElementEntity.h"
#include "entity/PlayServices.h"
#include "world/BodyOwner.h"

namespace {

const double PRESS_TIME = 0.2;
const double RISE_PER_SECOND = 2.0;
const double FALL_PER_SECOND = 4.0;
const double TARGET_MASS = 60.0;
const double MAX_MULTIPLIER = 10.0;

} // namespace

StuckMassBooster::StuckMassBooster() = default;

bool StuckMassBooster::isAreaStuck(const ElementEntity &entity, double dt) {
  // Without a play screen (tests, previews) there are no such areas.
  const PlayServices *play = PlayServices::get();
  if (!play)
    return false;
  const int index = play->findCanGetStuckArea(entity.getPosition());
  if (index < 0) {
    areaIndex = -1;
    timeInArea = 0.0;
    return false;
  }
  if (index == areaIndex) {
    timeInArea += dt;
  } else {
    areaIndex = index;
    timeInArea = 0.0;
  }
  return play->getCanGetStuckAreaValue(index) <= timeInArea;
}

void StuckMassBooster::update(ElementEntity &entity, double dt) {
  b2Body *body = entity.getBody();
  if (!body)
    return;
  const bool areaStuck = isAreaStuck(entity, dt);

  ElementEntity *candidate = nullptr;
  bool other = false;
  for (b2ContactEdge *edge = body->GetContactList(); edge; edge = edge->next) {
    if (!edge->contact->IsTouching())
      continue;
    boost::shared_ptr<Element> owner = BodyOwner::lock(edge->other);
    if (!owner || owner->getElementType() != Element::TYPE_ENTITY)
      continue;
    ElementEntity *o = static_cast<ElementEntity *>(owner.get());
    if (partner && o != partner)
      other = true;
    else if (!o->isDriverTargeting(&entity) && !o->getMonitorFlag())
      other = true;
    else if (candidate)
      other = true;
    else
      candidate = o;
  }

  const bool pressing = (candidate || inside) && (other || contact);
  stuckTime = (pressing || areaStuck) ? stuckTime + dt : 0.0;

  if (stuckTime > PRESS_TIME) {
    multiplier += RISE_PER_SECOND * dt;
    const double top =
        baseMass > 0.0 ? std::min(std::max(TARGET_MASS / baseMass, 1.0), MAX_MULTIPLIER)
                       : MAX_MULTIPLIER;
    multiplier = std::max(1.0, std::min(multiplier, top));
  } else {
    multiplier = std::max(1.0, multiplier - FALL_PER_SECOND * dt);
  }

  const double mass = baseMass * multiplier;
  if (std::fabs(body->GetMass() - mass) > 1e-7) {
    b2MassData data;
    data.mass = static_cast<float>(mass);
    data.center = body->GetLocalCenter();
    // The inertia about the body origin stays, so the turning does not
    // scale with the mass.
    data.I = body->GetInertia();
    // Unless that leaves none about the centre of mass, where Box2D would
    // abort: a body whose mass lies far from its origin keeps its own
    // inertia about the centre instead.
    const float offset = b2Dot(data.center, data.center);
    if (data.I - data.mass * offset <= 0.0f)
      data.I = body->GetInertia() - body->GetMass() * offset + data.mass * offset;
    body->SetMassData(&data);
  }

  partner = candidate;
  inside = candidate != nullptr;
  contact = other;
}
