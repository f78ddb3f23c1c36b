#pragma once

#include "model/player/ModelUser.h"

namespace server {

/// An opponent for a player of this rating: any hero, with the research and abilities of the data's bot parameters.
IntrusivePtr<zr::ModelUser> makeBot(int rating, int now);

} // namespace server
