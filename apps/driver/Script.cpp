/*
 * Turns the text of a play script into commands. loadScript reads a file whole and hands it to
 * parseScript, which cuts it into lines, has tokenize split each one and checks the words against
 * the command table before keeping them. The first bad line ends the parse, and `commands` may
 * already hold the lines before it, so a caller has to look at `error` first.
 */
#include "apps/driver/Script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/driver/ScriptCommands.h"

namespace driver {

std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // A `#` starts a comment only where a token would begin: in `a#b` it stays part of the word,
    // and inside quotes it is text.
    if (c == '#') break;
    Token t;
    // The closing quote ends the token even with no space after it, so `"a"b` gives two tokens. An
    // empty `""` still gives a token, marked as quoted.
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i >= line.size()) break;
          const char e = line[i++];
          if (e == '"') {
            t.text += '"';
          } else if (e == 'n') {
            t.text += '\n';
          } else if (e == '\\') {
            t.text += '\\';
          } else {
            error = std::string("unknown escape '\\") + e + "' in a string";
            return std::nullopt;
          }
          continue;
        }
        t.text += d;
      }
      if (!closed) {
        error = "a string is not closed";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

std::string checkSyntax(const Command& c) { return matchCommand(c).problem; }

ParseResult parseScript(std::string_view text, const std::string& fileName) {
  ParseResult result;
  int lineNumber = 0;
  std::size_t pos = 0;
  // `<=` lets an empty text pass through once as a blank line; `pos` then becomes size + 1, which
  // ends the loop.
  while (pos <= text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++lineNumber;
    std::string error;
    auto tokens = tokenize(line, error);
    if (!tokens) {
      result.error = fileName + ":" + std::to_string(lineNumber) + ": " + error;
      return result;
    }
    if (tokens->empty()) continue;
    Command c;
    c.file = fileName;
    c.line = lineNumber;
    c.source = std::string(line);
    c.verb = (*tokens)[0].text;
    c.args.assign(tokens->begin() + 1, tokens->end());
    if (std::string problem = checkSyntax(c); !problem.empty()) {
      result.error = c.where() + ": " + problem + "\n  " + c.source;
      return result;
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

ParseResult loadScript(const std::string& path) {
  ParseResult failed;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    failed.error = path + (std::filesystem::exists(path, ec) ? ": not a script file" : ": no such script");
    return failed;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A failed open shows in `in`. An empty file sets the fail bit of `text` instead, so it parses
  // as a script with no commands.
  if (!in || in.bad()) {
    failed.error = path + ": cannot read the script";
    return failed;
  }
  return parseScript(text.str(), path);
}

}  // namespace driver
