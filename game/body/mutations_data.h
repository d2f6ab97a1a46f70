#pragma once
// The part records of every animal, read from data/mutations.json: the frame's `_MutationsData`
// table (one ActionMutantData per animal, by MutatedParts) and the 96 records it refers to.
//
// The file holds one entry per animal under "animals":
//   { "animal": "BUNNY", "head": {"health": 0.5}, "body": {"health": 0.5},
//     "arms": {"damage": 1}, "legs": {"damage": 0.5} }
// Head and body need "health", arms and legs "damage"; stars are half steps from 0.5 to 5.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/body/body_records.h"

namespace game {

using MutationsTable = std::array<ActionMutantData, kMutatedPartsCount>;

class MutationsData {
 public:
  // Every record with its type and animal and 0.5 stars: what the game runs on when the file
  // cannot be read.
  [[nodiscard]] static MutationsData Defaults();
  // Parses the file's text. On a fault, none, and `error` names the file and the field.
  [[nodiscard]] static std::optional<MutationsData> Parse(std::string_view text,
                                                          std::string_view fileName,
                                                          std::string& error);
  // Reads the file; on any fault a message on stderr and the defaults.
  [[nodiscard]] static MutationsData Load(const std::string& path);
  // data/mutations.json of the source tree.
  [[nodiscard]] static std::string DefaultPath();

  MutationsData(MutationsData&&) = default;
  MutationsData& operator=(MutationsData&&) = default;

  // The rows by animal; they refer to records this object owns, so it must outlive them.
  [[nodiscard]] const MutationsTable& table() const { return table_; }
  [[nodiscard]] const PartsData& part(MutatedParts animal, BodyType type) const;

 private:
  MutationsData() = default;
  void Set(MutatedParts animal, BodyType type, const PartsData& data);

  std::vector<std::unique_ptr<BodyPartsData>> records_;
  MutationsTable table_;
};

}  // namespace game
