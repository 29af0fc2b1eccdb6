#include "world/Layer.h"

#include "data/XmlElement.h"
#include "play/SubLevelGlobals.h"
#include "world/Element.h"

namespace {

const int PRIORITY_SHIFT = 1000;
const int VIEW_TYPE_TOP_DOWN = 2;

} // namespace

void Layer::readXml(XmlElement &element, Level *level) {
  element.getString("name", m_name);
  element.getBool("sorteddraw", m_sortedDraw);
  element.getBool("drawabove", m_drawAbove);
  element.getDouble("parx", m_parallaxX);
  element.getDouble("pary", m_parallaxY);
  element.getBool("horlock", m_horizontalLock);
  (void)level;
}

void Layer::adjustLoadedPriority(Element &element, const Level *level) const {
  if (m_editing)
    return;
  (void)level;
  const int viewType = SubLevelGlobals::getViewType();
  element.setPriority(element.getPriority() +
                      (viewType == VIEW_TYPE_TOP_DOWN ? PRIORITY_SHIFT : -PRIORITY_SHIFT));
}
