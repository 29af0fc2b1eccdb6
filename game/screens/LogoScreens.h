#pragma once

#include <memory>
#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

class LogoEntry;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The first screen, "logoscreens": our logo and the distributors' slots in
// turn, each fading in from black, holding and fading out; a key release,
// a click or the pad's accept skips one. After the last it hands over to
// the main menu.
class LogoScreens : public PGUI::Window, public PGUI::Listener {
public:
  explicit LogoScreens(PGUI::CanvasScaler *scaler = nullptr);
  ~LogoScreens() override;

  void updateSelf() override;
  void draw() override;
  void onMouseUpInside(int x, int y, int button) override;
  void onShown() override;
  void onHidden() override;
  void onKey(PGUI::InputEvent &event) override;

  // Hides the screen and fades the main menu in.
  void leave();

  int getCurrent() const { return m_current; }
  bool isSkipRequested() const { return m_skipRequested; }
  int getLogoCount() const { return (int)m_logos.size(); }
  LogoEntry *getLogo(int index) const { return m_logos[index].get(); }

private:
  // To the next logo, or away when none follows and no transition runs.
  // False when the step had to wait for the running transition.
  bool moveOn();

  std::vector<std::unique_ptr<LogoEntry>> m_logos;
  int m_current = 0;
  bool m_skipRequested = false;
};
