#pragma once
// A fresh, empty folder under the test's temp folder, removed with everything in it when the
// object goes. Named after the running test and the process, so tests run in parallel by CTest
// never share a file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing_support {

class TempFolder {
 public:
  TempFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Built with += only: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string name = "serum-store-";
    if (test != nullptr) {
      name += test->test_suite_name();
      name += '-';
      name += test->name();
    }
    // Typed and parameterised test names contain '/'.
    std::replace(name.begin(), name.end(), '/', '_');
    name += '-';
    name += std::to_string(getpid());
    name += '-';
    name += std::to_string(next_++);
    path_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
    return path_ / name;
  }

 private:
  static inline int next_ = 0;
  std::filesystem::path path_;
};

}  // namespace engine::testing_support
