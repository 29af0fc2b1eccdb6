#include "entity/looks/SkeletonManager.h"

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonReader.h"

SkeletonManager *SkeletonManager::s_instance = nullptr;

SkeletonManager *SkeletonManager::getInstance() {
  if (!s_instance) {
    s_instance = new SkeletonManager();
    s_instance->loadFile(s_instance->m_binPath);
  }
  return s_instance;
}

void SkeletonManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SkeletonManager::SkeletonManager() {
  const std::string folder = Paths::getInstance()->getEditableDirectFolder();
  m_xmlPath = folder + "skeletons.xml";
  m_binPath = folder + "skeletons.bin";
}

SkeletonManager::~SkeletonManager() = default;

Skeleton *SkeletonManager::getSkeleton(const std::string &name) {
  auto it = m_skeletons.find(name);
  if (it == m_skeletons.end()) {
    DebugLog::getInstance()->write("getSkeleton \"" + name + "\" not found");
    return nullptr;
  }
  return it->second.get();
}

void SkeletonManager::addSkeleton(Skeleton *skeleton) {
  if (!skeleton)
    return;
  std::unique_ptr<Skeleton> &slot = m_skeletons[skeleton->getName()];
  if (slot)
    m_replaced.push_back(std::move(slot));
  slot.reset(skeleton);
}

bool SkeletonManager::loadFile(const std::string &path) {
  BinaryFile file;
  if (!file.openForRead(path))
    return false;
  SkeletonReader reader(file);
  const int32_t count = reader.readSkeletonCount();
  int kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    if (!skeleton->read(file))
      break;
    addSkeleton(skeleton.release());
    ++kept;
  }
  const bool whole = count >= 0 && kept == count && file.ok();
  file.close();
  if (!whole)
    DebugLog::getInstance()->write("skeletons.bin is damaged; kept the " + std::to_string(kept) +
                                   " skeletons before the damage");
  return whole;
}
