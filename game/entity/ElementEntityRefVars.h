#pragma once

#include <string>

#include "maths/Point2D.h"

class MipSet;
class NamedCell;

// The parameters every placed copy of a definition shares: shadow set-up,
// retained rectangle, extra images, motion and grip tuning, particle scales
// and a few flags. The pool owns every block; entities only point at one.
class ElementEntityRefVars {
public:
  ElementEntityRefVars();

  // 0 none, 1 "shape", 2 "self".
  int shadowType = 0;
  NamedCell *shadowImage = nullptr;
  Point2D shadowSourceOffset;
  Point2D shadowOffset;
  double shadowWidth = 1.0;
  double shadowHeight = 1.0;
  double shadowOpacity = 0.15;
  bool shadowStretch = false;
  Point2D shadowStretchOffset;
  bool rotateShadowWithEntity = false;
  double halfSizeWidth = 0.0;
  double shadowMinWidth = 25.0;
  bool shadowFallback = false;
  bool shadowBounce = false;
  double shadowBounceScale = 0.0;
  bool overrideRetained = false;
  double retainedLeft = 0.0;
  double retainedTop = 0.0;
  double retainedRight = 0.0;
  double retainedBottom = 0.0;
  double retainedAspect = 1.0;
  bool gripEnabled = false;
  bool steerFlag = false;
  bool instantMeals = false;
  double eatenParticleScaleC = 1.0;
  double eatenParticleScaleAB = 1.0;
  float blockSoundValue = 1.0f;
  MipSet *blockImageA = nullptr;
  MipSet *blockImageB = nullptr;
  MipSet *blockImageC = nullptr;
  bool markerFlagA = false;
  bool markerFlagB = false;
  bool galleryFlag = false;
  bool gripNeedsFlag = true;
  double gripStrength = 5.0;
  bool useStoredHeading = false;
  bool turnLimited = false;
  double turnAngle = 0.0;
  int moveForceMode = 0;
  double rollFactor = 1.5;
  double flipTurnTimeLimit = 1.0;
  double growthFactor = 1.0;
  int printKind = 0;
  bool hiddenFromHelperArrows = false;
  bool monitorFlag = false;
  double areaThreshold = 10000000.0;
  bool hitAchievement = false;
};

// "none" 0, "shape" 1, "self" 2; any other text, the empty one included, 0.
int shadowTypeFromName(const std::string &name);
