#pragma once

// Play scripts: one command per line, `#` starts a comment, strings in double quotes with \" and
// \n escapes. Parsing checks every line's shape up front against the command table
// (ScriptCommands.h), so a script with a typo fails before it runs a single frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

struct Token {
  std::string text;
  bool quoted = false;
};

struct Command {
  std::string file;
  int line = 0;
  std::string source;  // the line as written, for messages
  std::string verb;    // "tap", "expect", "store", ... ("tap!" keeps its mark)
  std::vector<Token> args;

  // "file:line" for messages.
  std::string where() const { return file + ":" + std::to_string(line); }
};

struct ParseResult {
  std::vector<Command> commands;
  std::string error;  // empty when the script parsed
};

ParseResult parseScript(std::string_view text, const std::string& fileName);

// Reads and parses the script file at `path`. A folder, a file that cannot be read or one that
// does not parse gives the error, naming the file.
ParseResult loadScript(const std::string& path);

// Splits one line into tokens; nullopt and a message when a string is not closed or an escape
// is unknown.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error);

// Checks a command's words against the command table; returns a message when they fit no form.
std::string checkSyntax(const Command& command);

}  // namespace driver
