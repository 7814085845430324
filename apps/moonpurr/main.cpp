// Moonpurr's front door. The game window and the script player arrive with their own modules;
// until then the program introduces itself and answers the usual questions.

#include <cstdio>
#include <cstring>

namespace {

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: moonpurr [--help] [--version]\n"
               "\n"
               "Moonpurr: a cozy witch, her cats and a town that wants things.\n"
               "  --help       show this help and exit\n"
               "  --version    show the version and exit\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      printUsage(stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("moonpurr %s\n", MOONPURR_VERSION);
      return 0;
    }
    std::fprintf(stderr, "moonpurr: unknown option '%s'\n", argv[i]);
    printUsage(stderr);
    return 2;
  }
  std::printf("moonpurr %s: the witch is home and the cats are napping.\n"
              "The game window is still being built; try 'moonpurr --help'.\n",
              MOONPURR_VERSION);
  return 0;
}
