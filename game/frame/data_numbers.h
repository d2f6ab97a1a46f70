#pragma once
// Reading designer numbers from data/*.json: every number has the range its meaning allows, and
// a value outside it (or one that does not fit its type) is rejected, never narrowed or wrapped,
// so the loader falls back to its built-in value. Loaders report through ReportDataError; while
// a file is loaded for a scene (a LoadingFile is alive), each distinct message is said once per
// run however often scenes reload the file. Parsing a text directly reports every time.

#include <string>

#include <nlohmann/json.hpp>

namespace game::data {

// A whole number in [min, max]. False (out untouched) when the key is missing, holds no whole
// number, or one outside the range; 5.0 counts as whole, 5.5 does not.
[[nodiscard]] bool ReadWhole(const nlohmann::json& object, const char* key, int& out, int min,
                             int max);
// The same for a JSON value itself.
[[nodiscard]] bool AsWhole(const nlohmann::json& value, int& out, int min, int max);
// A finite number in [min, max], range-checked before it becomes a float.
[[nodiscard]] bool ReadNumber(const nlohmann::json& object, const char* key, float& out, float min,
                              float max);
[[nodiscard]] bool AsNumber(const nlohmann::json& value, float& out, float min, float max);

// ", not V": the rejected value as JSON writes it (a long one cut short), for a message that
// names a field; ", missing" when `value` is null (not in the file).
[[nodiscard]] std::string Quote(const nlohmann::json* value);

// Writes `line` and a newline to stderr; while a LoadingFile is alive, only the first time.
void ReportDataError(const std::string& line);

// Marks the loading of a file from disk, for the scope of a loader's Load call.
class LoadingFile {
 public:
  LoadingFile();
  ~LoadingFile();
  LoadingFile(const LoadingFile&) = delete;
  LoadingFile& operator=(const LoadingFile&) = delete;
};
// Forgets the lines already written (tests).
void ResetDataReports();

// Where the designer file `file` (a name such as "fight.json") is read from: the source tree's
// data/ folder, or the folder set with SetDataFolder.
[[nodiscard]] std::string DataPath(const std::string& file);
// Reads the designer files from `folder` from now on (tests with a damaged copy of data/);
// an empty folder goes back to data/.
void SetDataFolder(std::string folder);

}  // namespace game::data
