#pragma once

class Colour;
class ElementEntity;

// The palettes random variants draw from, and the colourize kinds that use
// them. Each draw takes the project's generator in a fixed order, so a seed
// gives the same variant every time.

// One of five light hair colours.
Colour randomLightHairColour();
// One of three dark hair colours.
Colour randomDarkHairColour();
// One of ten clothing colours, each channel nudged by up to 0.02.
Colour randomClothingColour();

// Writes kind's random colours into the entity's cell colours and colour
// settings. Kind 0 and every kind above 17 leave the entity as it is.
void randomizeEntityColours(ElementEntity &entity, int kind);
