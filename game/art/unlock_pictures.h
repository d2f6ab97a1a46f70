#pragma once
// The win screen's unlock pictures: one portrait per potion the offer can unlock, painted from
// the animal's look (skin, pattern, ears, face, crest), so each reads as its animal at a glance.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "game/body/body_types.h"

namespace game::art {

inline constexpr int kUnlockPicturePixels = 160;

// The texture's (and sprite's) name: "Unlock_BEAR".
[[nodiscard]] std::string UnlockPictureName(MutatedParts animal);
// The portrait on a transparent ground, kUnlockPicturePixels square.
[[nodiscard]] std::shared_ptr<engine::Texture> PaintUnlockPicture(MutatedParts animal);
// The same portrait, painted the first time it is asked for and shared afterwards (the pixels
// never change, and every fight scene shows them).
[[nodiscard]] std::shared_ptr<engine::Texture> UnlockPicture(MutatedParts animal);

}  // namespace game::art
