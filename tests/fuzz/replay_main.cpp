// Runs a fuzz target once over every file of the corpus folders named on the command line, for
// builds without clang's fuzzer runtime. Options in libFuzzer's form ("-runs=0") are ignored, so
// the test command reads the same with either.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t runs = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("-")) continue;
    const std::filesystem::path path(arg);
    if (!std::filesystem::exists(path)) {
      std::fprintf(stderr, "replay: no such corpus: %s\n", arg.c_str());
      return 1;
    }
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        runFile(entry.path());
        ++runs;
      }
    } else {
      runFile(path);
      ++runs;
    }
  }
  std::printf("replay: %zu inputs ran\n", runs);
  return 0;
}
