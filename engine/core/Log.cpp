/*
 * Sends each message to the installed sink, or to standard error when the sink is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogSink& currentSink() {
  // Built on first use, so logging works even during another file's static initialisation.
  static LogSink sink;
  return sink;
}

std::string& programName() {
  static std::string name;
  return name;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
  if (const auto& sink = currentSink()) {
    sink(level, message);
    return;
  }
  // A string_view need not end in a zero byte, so the message is printed with an explicit length.
  const std::string& program = programName();
  std::fprintf(stderr, "%s%s%s: %.*s\n", program.c_str(), program.empty() ? "" : " ", levelName(level),
               static_cast<int>(message.size()), message.data());
}

void setLogProgram(std::string_view name) { programName() = name; }

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace engine
