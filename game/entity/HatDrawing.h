#pragma once

class ElementEntity;
class Matrix;
class PowerHat;

// How an entity draws the power hat it wears: the hats and their pictures
// belong to the front end, which implements this and installs it while its
// hats exist. An entity wears a hat only while they do.
class HatDrawing {
public:
  virtual ~HatDrawing() {}

  // Draws the hat at the entity's "hat" bone through the screen matrix;
  // level picks the picture size.
  virtual void drawHat(PowerHat *hat, ElementEntity &entity, float alpha, const Matrix &matrix,
                       int level) = 0;

  // Null while none is installed. Not owned.
  static HatDrawing *get();
  static void install(HatDrawing *drawing);
  // Clears it only when it is the installed one.
  static void remove(HatDrawing *drawing);

private:
  static HatDrawing *s_drawing;
};
