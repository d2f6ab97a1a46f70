#pragma once
// The potion shelf's designer data, read from data/potions.json: the potions in shelf order
// and the coin price of each shelf slot (prices go by slot, not by potion).
//
//   { "potions": [ { "animal": "IRONMAN", "icon": "icon_ironman",
//                    "colorTop": "#FFE082", "colorMiddle": "#E53935", "colorBase": "#B71C1C" },
//                  ... ],
//     "prices": [ 0, 0, 120, ... ] }
//
// The shelf opens up to 21 slots, so both lists need at least 21 entries; the tutorial takes
// IRONMAN from slot 0 and HULK from slot 1; an animal stands on the shelf once. Colours are
// HTML texts ("#RRGGBB"), prices whole coins from 0 up. Each icon name becomes a small painted
// texture of that name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/lab/potion_data_setter.h"

namespace game {

class ShelfData {
 public:
  // The most slots a level opens.
  static constexpr int kMaxOpenSlots = 21;

  // Every animal in number order, IRONMAN and HULK swapped to the front, in plain colours and
  // rising prices: what the shelf runs on when the file cannot be read.
  [[nodiscard]] static ShelfData Defaults();
  // Parses the file's text. On a fault, none, and `error` names the file and the field.
  [[nodiscard]] static std::optional<ShelfData> Parse(std::string_view text,
                                                      std::string_view fileName,
                                                      std::string& error);
  // Reads the file; on any fault a message on stderr and the defaults.
  [[nodiscard]] static ShelfData Load(const std::string& path);
  // data/potions.json of the source tree.
  [[nodiscard]] static std::string DefaultPath();

  std::vector<PotionDataSetter> potions;  // slot i shows potions[i]
  std::vector<int> prices;                // coin price of slot i
};

// Paints a potion's label: a disc of its base colour, a band of its middle colour and a spot of
// its top colour, on transparent pixels.
[[nodiscard]] std::shared_ptr<engine::Texture> PaintPotionIcon(const std::string& name,
                                                               const PotionDataSetter& potion);

}  // namespace game
