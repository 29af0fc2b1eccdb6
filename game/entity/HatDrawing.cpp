/*
 * Keeps one shared drawer pointer; removing a drawer that was already replaced leaves its
 * successor installed.
 */
#include "entity/HatDrawing.h"

HatDrawing *HatDrawing::s_drawing = nullptr;

HatDrawing *HatDrawing::get() { return s_drawing; }

void HatDrawing::install(HatDrawing *drawing) { s_drawing = drawing; }

void HatDrawing::remove(HatDrawing *drawing) {
  if (s_drawing == drawing)
    s_drawing = nullptr;
}
