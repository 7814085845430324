#pragma once

// The play-script language in one table: every form a line can take, what it does and what the
// help says about it. The parser takes a line's shape from here, the player runs the form the
// line matches, and `moonpurr --help` and the README list these very rows, so a command cannot be
// known to one of them and missing from another.
//
// A form is written the way a script writer reads it:
//   lower-case words    literal words (`within`, `==`); `on|off` takes either
//   CAPITALS            a placeholder; its name says what fits: N, R, G, B, A whole numbers;
//                       S, X, Y, Z numbers; WxH a screen size; YYYY-MM-DD HH:MM:SS a date and
//                       time; +N, -N a signed whole number; any other name any one word
//   NAME:kind           where one name means different things (V): int, number, string,
//                       string-or-number; the kind is not shown
//   "..."               a string in double quotes
//   ...                 the word before it may repeat, or be left out: `V V ...` is one V or more

#include <span>
#include <string>
#include <string_view>

namespace driver {

class ScriptPlayer;
struct Command;

enum class CommandGroup { Setup, Play, Check };

struct ScriptCommand {
  CommandGroup group;
  std::string_view form;
  std::string_view help;
  void (ScriptPlayer::*run)(const Command&);
};

std::span<const ScriptCommand> scriptCommands();

// The form a line fits, or why it fits none: an unknown command, or the forms its verb takes.
struct CommandMatch {
  const ScriptCommand* command = nullptr;
  std::string problem;
};
CommandMatch matchCommand(const Command& line);

// A form as the help shows it: "store int KEY V".
std::string usageOf(const ScriptCommand& command);

// Every form with its help, grouped, for `moonpurr --help`.
std::string scriptCommandHelp();

// The same list as the README writes it, between kReadmeListBegin and kReadmeListEnd.
std::string scriptCommandMarkdown();
inline constexpr std::string_view kReadmeListBegin = "<!-- script commands: apps/driver/ScriptCommands.cpp -->";
inline constexpr std::string_view kReadmeListEnd = "<!-- end of script commands -->";

}  // namespace driver
