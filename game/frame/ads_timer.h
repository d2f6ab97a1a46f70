#pragma once
// A scene singleton with no behaviour; nothing reads it.

#include "game/frame/singleton.h"

namespace game {

class AdsTimer : public Singleton<AdsTimer> {};

}  // namespace game
