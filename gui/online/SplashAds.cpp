#include "online/SplashAds.h"

SplashAds *SplashAds::s_instance = nullptr;

SplashAds *SplashAds::getInstance() {
  if (!s_instance)
    s_instance = new SplashAds();
  return s_instance;
}

void SplashAds::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void SplashAds::update() {}
