#pragma once

#include <string>

// The engine's system services: start-up and shutdown, paths, clock, URLs, folder listing.
class KMiscTools {
public:
  // Called for each entry of a listed folder; returning false stops the listing.
  typedef bool (*EnumerateCallback)(const char *name, bool isFolder, void *userData);

  KMiscTools();
  // The static instance's destruction at process exit runs shutdown.
  ~KMiscTools();

  static void initialize();
  static void shutdown();

  // The three path functions share one 1024-byte buffer: each result is valid until the next call.
  static const char *makeFilePath(const char *name);
  static const char *getPreferencesFolder(const char *organisation, const char *application);
  static const char *getRendererName();

  static unsigned long getTicks();
  static int openURL(const char *url);
  static void enumerateFolder(const char *folder, EnumerateCallback callback, void *userData);

  // The program's folder, ending with '/', or empty when unknown.
  static const std::string &getBasePath() { return s_basePath; }
  // Stores path as the base path with every backslash turned into a slash.
  static void setBasePath(const char *path);

private:
  static const char *storePath(const std::string &path);

  static bool s_initialized;
  static std::string s_basePath;
  static char s_pathBuffer[1024];
  static KMiscTools s_instance;
};
