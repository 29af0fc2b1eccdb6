#pragma once

#include <string>
#include <vector>

// Where the game's files are: the read-only asset folders beside the
// executable and the writable per-user folder. Every folder ends with a
// separator; callers append a file name.
class Paths {
public:
  static Paths *getInstance();
  static void deleteInstance();

  std::string getGraphicsFolder() const { return m_graphicsFolder; }
  std::string getSoundsFolder() const { return m_soundsFolder; }
  std::string getEditableDirectFolder() const { return m_editableDirectFolder; }
  std::string getStringsFolder() const { return m_stringsFolder; }
  std::string getScriptsFolder() const { return m_scriptsFolder; }
  std::string getLevelsFolder() const { return m_levelsFolder; }
  std::string getFontsFolder() const { return m_fontsFolder; }
  std::string getUserFolder() const { return m_userFolder; }

  // Appends the names of the files (not sub-folders) in folder, sorted
  // byte-wise; out keeps what it held. A missing folder adds nothing.
  static void listFiles(std::string folder, std::vector<std::string> &out);

private:
  Paths();

  static Paths *s_instance;

  std::string m_productName;
  std::string m_makerName;
  std::string m_userFolder;
  std::string m_graphicsFolder;
  std::string m_soundsFolder;
  std::string m_editableDirectFolder;
  std::string m_stringsFolder;
  std::string m_scriptsFolder;
  std::string m_levelsFolder;
  std::string m_fontsFolder;
};
