#pragma once

// The engine's one way of telling a maintainer something went wrong. Messages go to standard
// error, each line led by the program's name when the program has given one, unless a sink is
// installed (tests capture them).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void log(LogLevel level, std::string_view message);
inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { log(LogLevel::Warning, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

// Replaces where messages go; returns the previous sink. An empty sink restores standard error.
LogSink setLogSink(LogSink sink);

// The name that leads every line on standard error ("NAME warning: ..."); set once, at the start
// of main. Until then lines begin with the level.
void setLogProgram(std::string_view name);

}  // namespace engine
