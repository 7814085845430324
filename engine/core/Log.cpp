#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
  if (const auto& sink = currentSink()) {
    sink(level, message);
    return;
  }
  std::fprintf(stderr, "moonpurr %s: %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace engine
