#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "containers/FancyWindow.h"
#include "input/Listener.h"
#include "pictures/NineSlice.h"

class ElementEntity;
class NamedCell;

namespace PGUI {
class CanvasScaler;
class TextBox;
class TextButton;
} // namespace PGUI

// The dialog that explains a level before or during play. Level scripts
// fill it; the play screen owns it among its HUD widgets, empties it at
// each level start and loads its pictures with the level.
class TipWindow : public PGUI::FancyWindow, public PGUI::Listener {
public:
  explicit TipWindow(PGUI::CanvasScaler *scaler);
  ~TipWindow() override;

  // The creatures of both rows animate.
  void updateSelf() override;
  // The screen dimmed behind the dialog, the frame and text, the picture,
  // then the two rows with their captions.
  void draw() override;
  void onActivated() override;
  void onHidden() override {}
  // Escape or Return let go closes the tip.
  void onKey(PGUI::InputEvent &event) override;
  void onButtonClicked(PGUI::Window *sender) override;
  // Slides the dialog away and hands the input back to play.
  virtual void close();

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
  // the catalogue lacks adds nothing and is logged.
  void addEatEntity(const std::string &name, double scale, float r, float g, float b, float a);
  void addDontEatEntity(const std::string &name, double scale, float r, float g, float b, float a);
  int getEatEntityCount() const { return (int)m_eatEntities.size(); }
  int getDontEatEntityCount() const { return (int)m_dontEatEntities.size(); }
  // Sizes the window for its text and its picture or creature rows.
  // Not `layout`: that is every window's own placement, which this must not
  // replace.
  void layoutTip();

  PGUI::TextBox *getTextBox() const { return m_textBox; }
  PGUI::TextButton *getContinueButton() const { return m_continueButton; }
  // The picture and rows area of the last layout, canvas units.
  int getAreaWidth() const { return m_areaWidth; }
  int getAreaHeight() const { return m_areaHeight; }
  const boost::shared_ptr<ElementEntity> &getEatEntity(int i) const { return m_eatEntities[i]; }
  const boost::shared_ptr<ElementEntity> &getDontEatEntity(int i) const { return m_dontEatEntities[i]; }
  float getEatSize(int i) const { return m_eatSizes[i]; }
  // How many creatures the last draw drew.
  int getDrawnCreatureCount() const { return m_drawnCreatures; }

  static constexpr int WIDTH = 360;
  static constexpr int HEIGHT = 340;

private:
  void addEntity(const std::string &name, double scale, float r, float g, float b, float a,
                 std::vector<boost::shared_ptr<ElementEntity>> &entities, std::vector<float> &sizes);

  // The rows' panels, cut at the first draw at the canvas scale of then.
  void buildPanels();
  // The font-2 line height in canvas units.
  double captionHeight();
  void drawRows(float alpha, double top);

  PGUI::TextButton *m_continueButton = nullptr;
  PGUI::TextBox *m_textBox = nullptr;
  NamedCell *m_image = nullptr;
  NineSlice m_eatPanel;
  NineSlice m_dontEatPanel;
  NamedCell *m_eatCircle = nullptr;
  NamedCell *m_dontEatCircle = nullptr;
  int m_areaWidth = 0;
  int m_areaHeight = 0;
  int m_drawnCreatures = 0;
  std::string m_tipTitle;
  std::string m_text;
  std::string m_imageName;
  std::vector<boost::shared_ptr<ElementEntity>> m_eatEntities;
  std::vector<boost::shared_ptr<ElementEntity>> m_dontEatEntities;
  std::vector<float> m_eatSizes;
  std::vector<float> m_dontEatSizes;
};
