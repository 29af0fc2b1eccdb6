#pragma once

// The two conversions between an entity's width and its area, with every
// operand explicit, for code that has no entity at hand. The area counts
// only the covered part of the width x height rectangle, and the height is
// the width times the aspect ratio.

// Width of an entity of that area: sqrt(area / coverage / aspect).
double widthFromAreaRatio(double area, double coverage, double aspect);
// Area of an entity of that width: width^2 x aspect x coverage.
double areaFromWidth(double width, double coverage, double aspect);
// Area of a picture d long with that aspect and coverage: d^2 x aspect x
// coverage (the argument order of the paperclip ball's arithmetic).
double areaFromDiameter(double diameter, double aspect, double coverage);
