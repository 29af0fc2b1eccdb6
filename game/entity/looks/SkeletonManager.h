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
  // Also drops a reading ahead not taken.
  static void deleteInstance();
  // Before the manager exists: reads the skeleton file on a thread of its
  // own, without the atlas registry, so that the reading overlaps the
  // start-up's other work. The manager made later takes those skeletons,
  // looking up their pictures then, only when the reading was of its file
  // and whole; a missing or damaged file is read again in place, with its
  // line.
  static void readAhead();
  // Whether the last manager made took the skeletons read ahead.
  static bool tookReadAhead() { return s_tookReadAhead; }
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

  struct ReadAhead;
  static void dropReadAhead();
  // Files the skeletons read ahead when they are of this file, read whole.
  bool takeReadAhead();

  static SkeletonManager *s_instance;
  static ReadAhead *s_readAhead;
  static bool s_tookReadAhead;

  std::string m_xmlPath;
  std::string m_binPath;
  std::map<std::string, std::unique_ptr<Skeleton>> m_skeletons;
  // Skeletons replaced by a later one of the same name: entities may still
  // point at them, so they live as long as the manager.
  std::vector<std::unique_ptr<Skeleton>> m_replaced;
};
