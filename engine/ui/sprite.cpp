/*
 * Keeps shared sprite records by name; adding a used name swaps the map entry, not the old record.
 */
#include "engine/ui/sprite.h"

#include <utility>

namespace engine {

SpriteRef SpriteAtlas::Add(Sprite sprite) {
  auto record = std::make_shared<const Sprite>(std::move(sprite));
  // The key comes from the record, since the argument has been moved from.
  sprites_.insert_or_assign(record->name, record);
  return record;
}

SpriteRef SpriteAtlas::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
