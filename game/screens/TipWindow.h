#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "containers/FancyWindow.h"
#include "input/Listener.h"

class ElementEntity;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog that explains a level before or during play. Level scripts
// fill it; the play screen owns it among its HUD widgets, empties it at
// each level start and loads its pictures with the level.
class TipWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit TipWindow(PGUI::CanvasScaler *scaler);
  ~TipWindow() override;

  // Empties title, text and picture name and forgets the example creatures.
  void clear();
  void setTitle(const std::string &title) { m_tipTitle = title; }
  void setText(const std::string &text) { m_text = text; }
  void setImage(const std::string &name) { m_imageName = name; }
  std::string getTitleText() const { return m_tipTitle; }
  std::string getText() const { return m_text; }
  std::string getImageName() const { return m_imageName; }
  // Marks the picture and the creatures' pictures needed, so that they load
  // with the level.
  void markImagesUsed();

  static constexpr int WIDTH = 360;
  static constexpr int HEIGHT = 340;

private:
  std::string m_tipTitle;
  std::string m_text;
  std::string m_imageName;
  std::vector<boost::shared_ptr<ElementEntity>> m_eatEntities;
  std::vector<boost::shared_ptr<ElementEntity>> m_dontEatEntities;
  std::vector<float> m_eatSizes;
  std::vector<float> m_dontEatSizes;
};
