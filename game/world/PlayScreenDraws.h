#pragma once

class ViewTransform;

// What the world's draw passes draw of the play screen's own: the ground
// prints with the far back water, the tutorial arrows before the front
// water and the particle pools in the front water pass. The play screen
// implements it and installs itself while it is the live screen.
class PlayScreenDraws {
public:
  virtual ~PlayScreenDraws() {}

  virtual void drawGroundPrints(const ViewTransform &view) = 0;
  virtual void drawTutorialArrows(const ViewTransform &view) = 0;
  virtual void drawParticlePools(const ViewTransform &view) = 0;

  // Null while no play screen is live. Not owned.
  static PlayScreenDraws *get();
  static void install(PlayScreenDraws *draws);
  // Clears it only when it is the installed one.
  static void remove(PlayScreenDraws *draws);

private:
  static PlayScreenDraws *s_draws;
};
