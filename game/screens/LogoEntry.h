#pragma once

#include <string>

class TiledPicture;

// One logo of the start-up sequence: fades in from black, holds and fades
// out. A logo whose picture is missing from the asset tree is over at once.
class LogoEntry {
public:
  LogoEntry(std::string folder, std::string name, bool playsMenuMusic, double fadeIn = 0.5, double hold = 3.0,
            double fadeOut = 0.5);
  ~LogoEntry();
  LogoEntry(const LogoEntry &) = delete;
  LogoEntry &operator=(const LogoEntry &) = delete;

  // Loads the picture unless held, restarts the clock and, for the first
  // logo, starts the menu music.
  void start();
  void unload();
  // One game-clock step, then the alpha of the fade.
  void update();
  void update(double step);
  bool isFinished() const;
  // The background, the picture centred (shrunk to the window's height
  // when taller), then black at 1 - alpha.
  void draw();

  bool hasPicture() const { return m_picture != nullptr; }
  TiledPicture *getPicture() const { return m_picture; }
  double getAlpha() const { return m_alpha; }
  double getElapsed() const { return m_elapsed; }
  const std::string &getFolder() const { return m_folder; }
  const std::string &getName() const { return m_name; }

  // Where a picture of w by h lands in a window of sw by sh: its corner
  // and drawn size.
  static void placePicture(int w, int h, int sw, int sh, int &x, int &y, int &drawnW, int &drawnH);

private:
  TiledPicture *m_picture = nullptr;
  std::string m_folder;
  std::string m_name;
  double m_fadeIn;
  double m_hold;
  double m_fadeOut;
  double m_elapsed = 0.0;
  double m_alpha = 0.0;
  bool m_playsMenuMusic;
};
