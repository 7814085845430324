#pragma once

// For the save's tests: a fresh folder of its own for each test, removed afterwards, and the
// raw bytes of the files in it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::savetest {

class TestSaveFolder {
 public:
  TestSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "moonpurr-save-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
  }
  TestSaveFolder(const TestSaveFolder&) = delete;
  TestSaveFolder& operator=(const TestSaveFolder&) = delete;
  ~TestSaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::savetest
