#pragma once

#include <cstdarg>

class KWindow;
class KGraphic;
class KVertexList;

// Factories: the program never names an implementation class.
// createKGraphic and createKVertexList answer null until createKWindow ran.
KWindow *createKWindow(int kind, bool flag = false);
KGraphic *createKGraphic();
KVertexList *createKVertexList();
// Non-zero until the first createKWindow of kind 0.
int getKFactoryGuard();

// printf-style log through SDL_Log; output is cut at 2047 characters.
void logMessage(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
void enableLog(const char *fileName, const char *appName, const char *flagText, int flag);

// Render-driver hint before the window exists: 0 opengl, 1 direct3d, 2 metal.
void setRenderDriver(int kind);

// dir/name.png -> dir/ipad3res_name.png. out must hold strlen(path) + 10 bytes;
// a file part of 1024 bytes or more is cut to fit the work buffer.
void makeHiResFileName(char *out, const char *path);

// The engine's float-to-byte colour rule.
inline unsigned char kColourToByte(float c) {
  if (c >= 1.0f)
    return 255;
  if (c <= 0.0f)
    return 0;
  return (unsigned char)(int)(c * 255.999f);
}
