#include "online/SteamClient.h"

namespace PGUI {

namespace {
// This platform ships without the store's client library.
SteamClient s_noClient;
SteamClient *s_client = &s_noClient;
} // namespace

SteamClient *getSteamClient() { return s_client; }

void setSteamClient(SteamClient *client) { s_client = client ? client : &s_noClient; }

} // namespace PGUI
