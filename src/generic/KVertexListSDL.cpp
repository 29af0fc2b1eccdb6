#include "KVertexListSDL.h"
