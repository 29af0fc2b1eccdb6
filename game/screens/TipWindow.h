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
  // A copy of the catalogue's creature of that name in the Eat (Don't Eat)
  // row, shown at 1 / scale and tinted when the colour is not white; a name
  // the catalogue lacks adds nothing.
  void addEatEntity(const std::string &name, double scale, float r, float g, float b, float a);
  void addDontEatEntity(const std::string &name, double scale, float r, float g, float b, float a);
  int getEatEntityCount() const { return (int)m_eatEntities.size(); }
  int getDontEatEntityCount() const { return (int)m_dontEatEntities.size(); }
  // Sizes the window for its text and its picture or creature rows; the
  // text box joins with the window's drawing, until then the text takes no
  // height.
  void layout();

  static constexpr int WIDTH = 360;
  static constexpr int HEIGHT = 340;

private:
  void addEntity(const std::string &name, double scale, float r, float g, float b, float a,
                 std::vector<boost::shared_ptr<ElementEntity>> &entities, std::vector<float> &sizes);

  std::string m_tipTitle;
  std::string m_text;
  std::string m_imageName;
  std::vector<boost::shared_ptr<ElementEntity>> m_eatEntities;
  std::vector<boost::shared_ptr<ElementEntity>> m_dontEatEntities;
  std::vector<float> m_eatSizes;
  std::vector<float> m_dontEatSizes;
};
