#pragma once

#include "entity/looks/VisualRep.h"
#include "maths/Colour.h"

#include <vector>

class MipSet;
class Matrix;
class SinglePaperclipBase;
class SinglePaperclipDynamic;

// Area a ball has shed in one colour; every four paperclip units of it
// recolour one fixed paperclip.
struct ShedColour {
  Colour colour;
  double amount = 0.0;
};

// The paperclip ball's look: a round picture with 22 fixed paperclips, a
// crowd of extra paperclips that come from its meals, eyes that follow a
// target and blink, and the hat on top. The ball picture takes the average
// colour of the extra paperclips; more than 30 settled ones are shed, and
// shed area recolours the fixed paperclips.
class VisualRepPaperclipBall : public VisualRep {
public:
  // Settled extra paperclips the ball keeps before it sheds.
  static const int kMaxSettled = 30;

  VisualRepPaperclipBall();
  ~VisualRepPaperclipBall() override;

  void initialise() override;
  void markImagesUsed() override;
  bool isPaperclipBall() const override { return true; }
  void setPosition(const Point2D &position) override { m_position = position; }
  void setScale(double scale) override;
  int getLeft() const override;
  int getRight() const override;
  int getTop() const override;
  int getBottom() const override;
  int getType() const override { return 3; }
  VisualRep *clone() const override;
  void update(ElementEntity &owner) override;
  void draw(ElementEntity &owner, const ViewTransform &view) override;

  virtual void setOneEye(bool on) { m_oneEye = on; }
  virtual void setThreeEyes(bool on) { m_threeEyes = on; }
  virtual void addBasePaperclip(double x, double y, double angle, double scale);
  // Settled, at scale times the starting-paperclip factor.
  virtual void addDynamicPaperclip(double x, double y, double angle, double scale);
  // The paperclips a meal of prey adds; skip comes back true for a prey
  // that a much bigger eater swallows whole (it flies in as one instead).
  virtual void addPaperclipsForMeal(ElementEntity &eater, ElementEntity &prey, double factor,
                                    bool &skip);
  // Appends the 19 starting paperclips for an entity of that size and
  // gives every extra paperclip a random colour.
  virtual void createStartingPaperclips(double size);
  virtual void setBaseColour(bool on, bool alsoDynamic, const Colour &colour);
  virtual void reservedBallHook() {}
  virtual void copyDynamicFrom(const VisualRepPaperclipBall &other, double factor);
  virtual void copyBaseFrom(const VisualRepPaperclipBall &other);
  virtual void copyOneEyeFrom(const VisualRepPaperclipBall &other) { m_oneEye = other.m_oneEye; }
  virtual void copyThreeEyesFrom(const VisualRepPaperclipBall &other) {
    m_threeEyes = other.m_threeEyes;
  }
  virtual void takeChunksFrom(VisualRepPaperclipBall &other, double factor);
  virtual void randomizeBaseColours();
  virtual void computeAverageColour();
  virtual void getAverageColour(float &r, float &g, float &b, float &a);
  virtual void collectColours(std::vector<Colour> &colours);
  virtual void prepareStillBall() {}

  // New paperclips tend to land on top: the later of two random places.
  void insertDynamic(SinglePaperclipDynamic *paperclip);
  void removeGone();
  // Sheds up to five while more than kMaxSettled are settled.
  void trimExcess();
  bool shedOne();
  void absorbShed(double length, const Colour &colour);

  // The area of a fixed paperclip at the current ball size.
  double unitArea() const;
  // Shared by every ball: set by createStartingPaperclips.
  static double getStartingFactor() { return s_startingFactor; }
  static void setStartingFactor(double factor) { s_startingFactor = factor; }

  int getBaseCount() const { return static_cast<int>(m_base.size()); }
  const SinglePaperclipBase &getBase(int index) const { return *m_base[index]; }
  int getDynamicCount() const { return static_cast<int>(m_dynamic.size()); }
  const SinglePaperclipDynamic &getDynamic(int index) const { return *m_dynamic[index]; }
  int countSettled() const;
  const std::vector<ShedColour *> &getShedColours() const { return m_shed; }
  bool getOneEye() const { return m_oneEye; }
  bool getThreeEyes() const { return m_threeEyes; }
  bool isBlinking() const { return m_blinking; }
  double getBlinkTimer() const { return m_blinkTimer; }
  double getNextBlink() const { return m_nextBlink; }
  double getBallScale() const { return m_ballScale; }
  const Colour &getShownColour() const { return m_shownColour; }
  bool isOverrideOn() const { return m_overrideOn; }
  const Colour &getOverrideColour() const { return m_overrideColour; }
  const Point2D &getLookPoint() const { return m_lookPoint; }
  // The eye offsets draw uses, in ball units.
  std::vector<Point2D> eyeOffsets() const;

private:
  VisualRepPaperclipBall(const VisualRepPaperclipBall &) = delete;
  VisualRepPaperclipBall &operator=(const VisualRepPaperclipBall &) = delete;

  void clearLists();
  void flyInSwallowed(ElementEntity &owner);
  // Shortens p so a paperclip of half width h and half length vector d
  // about centre + ballScale p lies inside the ball.
  void pullInside(Point2D &p, const Point2D &centre, double h, const Point2D &d) const;
  // The point the pupils follow, when the entity has one.
  static bool findLookTarget(ElementEntity &owner, Point2D &target);
  void drawEyes(ElementEntity &owner, const Matrix &view, double k, int level, float alpha);

  int m_highlightBase = -1;
  int m_highlightDynamic = -1;
  std::vector<SinglePaperclipBase *> m_base;
  std::vector<SinglePaperclipDynamic *> m_dynamic;
  std::vector<ShedColour *> m_shed;
  double m_width = 100.0;
  double m_height = 100.0;
  double m_ballScale = 1.0;
  MipSet *m_ballPicture = nullptr;
  MipSet *m_eyeballPicture = nullptr;
  MipSet *m_pupilPicture = nullptr;
  MipSet *m_blinkQuarterPicture = nullptr;
  MipSet *m_blinkFullPicture = nullptr;
  Point2D m_lookPoint;
  bool m_oneEye = false;
  bool m_threeEyes = false;
  bool m_blinking = false;
  double m_nextBlink = 0.0;
  double m_blinkTimer = 0.0;
  double m_blinkDuration = 0.2;
  bool m_averageValid = false;
  Colour m_averageColour;
  Colour m_shownColour;
  Point2D m_position;
  bool m_overrideOn = false;
  Colour m_overrideColour;

  static double s_startingFactor;
};
