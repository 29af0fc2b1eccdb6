/*
 * Loads skeletons from a binary file into a name-keyed map, either on the calling thread or from a
 * list that a worker thread filled beforehand. The worker touches nothing but its own record, and
 * joining it hands that record over, so the map is filled by the caller alone. To be of use, the
 * reading ahead must start before the first getInstance().
 */
#include "entity/looks/SkeletonManager.h"

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonReader.h"

#include <thread>

namespace {

std::string skeletonFolder() { return Paths::getInstance()->getEditableDirectFolder(); }

} // namespace

// The file's skeletons as the reading thread left them: in file order, no
// picture looked up.
struct SkeletonManager::ReadAhead {
  std::string path;
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  bool whole = false;
  std::thread worker;
};

SkeletonManager *SkeletonManager::s_instance = nullptr;
SkeletonManager::ReadAhead *SkeletonManager::s_readAhead = nullptr;
bool SkeletonManager::s_tookReadAhead = false;

SkeletonManager *SkeletonManager::getInstance() {
  if (!s_instance) {
    s_instance = new SkeletonManager();
    s_tookReadAhead = s_instance->takeReadAhead();
    if (!s_tookReadAhead)
      s_instance->loadFile(s_instance->m_binPath);
    dropReadAhead();
  }
  return s_instance;
}

void SkeletonManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
  dropReadAhead();
}

void SkeletonManager::readAhead() {
  // With a manager already made, nothing would take the reading; with one pending, a second would
  // overwrite its pointer.
  if (s_instance || s_readAhead)
    return;
  ReadAhead *ahead = new ReadAhead();
  ahead->path = skeletonFolder() + "skeletons.bin";
  ahead->worker = std::thread([ahead] {
    // Quiet: a fault or a line here drops the reading, and the manager reads
    // in place, where the line belongs.
    std::vector<std::string> lines;
    DebugLog::Capture capture(lines);
    BinaryFile file;
    file.setQuiet(true);
    if (!file.openForRead(ahead->path))
      return;
    SkeletonReader reader(file, false);
    const int32_t count = reader.readSkeletonCount();
    for (int32_t i = 0; i < count; ++i) {
      std::unique_ptr<Skeleton> skeleton(new Skeleton());
      if (!skeleton->readLeavingPictures(file))
        return;
      ahead->skeletons.push_back(std::move(skeleton));
    }
    // Each earlier return leaves this false, so a partial list is never taken. A count of 0 still
    // passes as whole.
    ahead->whole = count >= 0 && file.ok() && lines.empty();
    file.close();
  });
  s_readAhead = ahead;
}

void SkeletonManager::dropReadAhead() {
  if (!s_readAhead)
    return;
  // takeReadAhead may have joined already; destroying a thread still joinable would end the
  // program.
  if (s_readAhead->worker.joinable())
    s_readAhead->worker.join();
  delete s_readAhead;
  s_readAhead = nullptr;
}

bool SkeletonManager::takeReadAhead() {
  if (!s_readAhead || s_readAhead->path != m_binPath)
    return false;
  // The join must come before whole and skeletons are read, since the worker writes both without a
  // lock.
  if (s_readAhead->worker.joinable())
    s_readAhead->worker.join();
  if (!s_readAhead->whole)
    return false;
  for (std::unique_ptr<Skeleton> &skeleton : s_readAhead->skeletons) {
    skeleton->resolvePictures();
    addSkeleton(skeleton.release());
  }
  s_readAhead->skeletons.clear();
  return true;
}

SkeletonManager::SkeletonManager() {
  const std::string folder = skeletonFolder();
  m_xmlPath = folder + "skeletons.xml";
  m_binPath = folder + "skeletons.bin";
}

// Defaulted here, where Skeleton is a complete type, as the unique_ptr members need to delete it.
SkeletonManager::~SkeletonManager() = default;

Skeleton *SkeletonManager::getSkeleton(const std::string &name) {
  // Looked up with find, as operator[] would add an empty entry and raise getSkeletonCount().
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
  // Takes ownership. A new name gets an empty slot here; two skeletons of one name leave one map
  // entry and one in m_replaced.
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
  // With a count of 5 and the third read failing, kept is 2 and the result false; a negative count
  // skips the loop and is logged with 0 kept.
  const bool whole = count >= 0 && kept == count && file.ok();
  file.close();
  if (!whole)
    DebugLog::getInstance()->write("skeletons.bin is damaged; kept the " + std::to_string(kept) +
                                   " skeletons before the damage");
  return whole;
}
