#pragma once
// The debug preset record: test values that stay loaded for the whole run, so options set in
// one scene reach the next scene's game controller (which copies them when `test` is set).

#include <string>

#include "engine/core/object.h"

namespace game {

enum class EnemySize { MEDIUM = 0, SMALL = 1, BIG = 2 };
enum class BackgroundType { BACK_1 = 0, BACK_2 = 1, BACK_3 = 2 };

struct CoreOptionsValues {
  bool test = false;
  bool unlockAllSkins = false;
  bool removeBackground = false;
  bool removeUI = false;
  bool removeIconTube = false;
  EnemySize enemySize = EnemySize::MEDIUM;
  std::string colorRGB;               // HTML colour text
  std::string colorBackgroundTop;     // HTML colour text
  std::string colorBackgroundBottom;  // HTML colour text
  float topColor = 0.0f;              // the sky's vertical value
  bool fullMutant = false;
  bool ads = true;
  int coin = 0;
  BackgroundType _backgroundType = BackgroundType::BACK_1;
};

// An asset record; an engine object only so that components hold handles to it.
class CoreOptions : public engine::Object, public CoreOptionsValues {};

}  // namespace game
