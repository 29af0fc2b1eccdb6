#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class Skeleton;

// Every skeleton of the game, read once from "skeletons.bin" in the
// editable asset folder and handed out by name.
class SkeletonManager {
public:
  // Made, and the file read, on first use.
  static SkeletonManager *getInstance();
  static void deleteInstance();
  virtual ~SkeletonManager();

  // Owned by the manager; null (with a log line) when unknown.
  Skeleton *getSkeleton(const std::string &name);
  // Files the skeleton under its name, replacing any of that name.
  void addSkeleton(Skeleton *skeleton);
  int getSkeletonCount() const { return (int)m_skeletons.size(); }

  // Reads a skeleton file into the manager. A missing file adds nothing
  // and says nothing; a damaged one keeps the skeletons read before the
  // damage and logs one line. False unless the file was read whole.
  bool loadFile(const std::string &path);

  const std::string &getXmlPath() const { return m_xmlPath; }
  const std::string &getBinPath() const { return m_binPath; }

private:
  SkeletonManager();
  SkeletonManager(const SkeletonManager &) = delete;
  SkeletonManager &operator=(const SkeletonManager &) = delete;

  static SkeletonManager *s_instance;

  std::string m_xmlPath;
  std::string m_binPath;
  std::map<std::string, std::unique_ptr<Skeleton>> m_skeletons;
  // Skeletons replaced by a later one of the same name: entities may still
  // point at them, so they live as long as the manager.
  std::vector<std::unique_ptr<Skeleton>> m_replaced;
};
