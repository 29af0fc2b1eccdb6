/*
 * Turns one contact code into calls on the two touching entities. The object holds just its code,
 * so one instance can serve any number of contacts.
 */
#include "entity/CombineEffect.h"

#include "entity/ElementEntity.h"

bool CombineEffect::isNoEffect() const { return m_code == 0; }

// Codes 4 to 7 give false. Code 3 gives true here although isNoEffect is false for it, and apply
// then falls to its default.
bool CombineEffect::disablesResponse() const { return m_code < 4 || m_code > 7; }

void CombineEffect::apply(const boost::shared_ptr<ElementEntity> &first,
                          const boost::shared_ptr<ElementEntity> &second) const {
  switch (m_code) {
  case 1:
    first->eat(second, first);
    break;
  case 2:
    second->eat(first, second);
    break;
  case 4:
    first->reactToBump(second.get());
    second->reactToBump(first.get());
    break;
  case 5:
    first->forwardEaten(second.get());
    break;
  case 6:
    second->forwardEaten(first.get());
    break;
  case 7:
    first->forwardEaten(second.get());
    second->forwardEaten(first.get());
    break;
  case 8:
    first->onEaten();
    break;
  case 9:
    second->onEaten();
    break;
  case 10:
    // forwardEaten runs before onEaten, so the entity handles the contact before its own end.
    first->forwardEaten(second.get());
    first->onEaten();
    break;
  case 11:
    second->forwardEaten(first.get());
    second->onEaten();
    break;
  case 12:
    first->onEaten();
    second->onEaten();
    break;
  default:
    break;
  }
}
