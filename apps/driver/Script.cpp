#include "apps/driver/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace driver {
namespace {

bool isNumber(const Token& t) {
  if (t.quoted || t.text.empty()) return false;
  double v = 0;
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  return ec == std::errc() && ptr == end;
}

bool isInteger(const Token& t) {
  if (t.quoted || t.text.empty()) return false;
  long long v = 0;
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
  if (*begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  return ec == std::errc() && ptr == end;
}

bool isWord(const Token& t, std::string_view w) { return !t.quoted && t.text == w; }

std::string expectSyntax(const std::vector<Token>& a) {
  if (a.empty()) return "expect what? (scene, visible, hidden, text, image, color, interactable, key, value, position, "
                        "scale, sound, no sound, music, url, quit)";
  const std::string& what = a[0].text;
  const std::size_t n = a.size();
  auto needs = [&](bool ok, const char* form) { return ok ? std::string() : std::string("expected: expect ") + form; };
  if (what == "scene") return needs(n == 2, "scene NAME");
  if (what == "visible" || what == "hidden") return needs(n == 2, "visible|hidden TARGET");
  if (what == "text") {
    return needs(n == 4 && (isWord(a[2], "==") || isWord(a[2], "contains")) && a[3].quoted,
                 "text TARGET == \"...\" | text TARGET contains \"...\"");
  }
  if (what == "image") return needs(n == 4 && isWord(a[2], "==") && a[3].quoted, "image TARGET == \"path\"");
  if (what == "color") {
    bool ok = n == 7 && isWord(a[2], "==");
    for (std::size_t i = 3; ok && i < 7; ++i) ok = isInteger(a[i]);
    return needs(ok, "color TARGET == R G B A");
  }
  if (what == "interactable") {
    return needs(n == 3 && (isWord(a[2], "yes") || isWord(a[2], "no")), "interactable TARGET yes|no");
  }
  if (what == "key") {
    const bool eq = n == 4 && isWord(a[2], "==") && (a[3].quoted || isNumber(a[3]));
    const bool missing = n == 3 && isWord(a[2], "missing");
    return needs(eq || missing, "key KEY == V | key KEY missing");
  }
  if (what == "value") return needs(n == 4 && isWord(a[2], "=="), "value Class.static == V");
  if (what == "position" || what == "scale") {
    bool ok = n == 6 && isWord(a[2], "==");
    for (std::size_t i = 3; ok && i < 6; ++i) ok = isNumber(a[i]);
    return needs(ok, "position|scale TARGET == X Y Z");
  }
  if (what == "sound") return needs(n == 2, "sound CLIP");
  if (what == "no") return needs(n == 2 && isWord(a[1], "sound"), "no sound");
  if (what == "music") return needs(n == 2 && (isWord(a[1], "on") || isWord(a[1], "off")), "music on|off");
  if (what == "url") return needs(n == 2 && a[1].quoted, "url \"...\"");
  if (what == "quit") return needs(n == 1, "quit");
  return "unknown check 'expect " + what + "'";
}

std::string storeSyntax(const std::vector<Token>& a) {
  const std::size_t n = a.size();
  if (n >= 1) {
    const std::string& op = a[0].text;
    if (op == "int" && n == 3 && isInteger(a[2])) return {};
    if (op == "real" && n == 3 && isNumber(a[2])) return {};
    if (op == "str" && n == 3 && a[2].quoted) return {};
    if (op == "del" && n == 2) return {};
    if (op == "clear" && n == 1) return {};
  }
  return "expected: store int KEY V | store real KEY V | store str KEY \"V\" | store del KEY | store clear";
}

bool isClock(const std::vector<Token>& a) {
  if (a.size() == 1 && !a[0].quoted && (a[0].text.starts_with('+') || a[0].text.starts_with('-'))) {
    return isInteger(a[0]);
  }
  return a.size() == 2 && a[0].text.size() == 10 && a[1].text.size() == 8;
}

}  // namespace

std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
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

std::string checkSyntax(const Command& c) {
  const auto& a = c.args;
  const std::size_t n = a.size();
  const std::string& v = c.verb;
  auto needs = [&](bool ok, const char* form) { return ok ? std::string() : std::string("expected: ") + form; };
  if (v == "language") return needs(n == 1, "language CODE");
  if (v == "mobile") return needs(n == 1 && (isWord(a[0], "on") || isWord(a[0], "off")), "mobile on|off");
  if (v == "screen") {
    bool ok = n == 1;
    if (ok) {
      const auto x = a[0].text.find('x');
      ok = x != std::string::npos && isInteger({a[0].text.substr(0, x), false}) &&
           isInteger({a[0].text.substr(x + 1), false});
    }
    return needs(ok, "screen WxH");
  }
  if (v == "clock") return needs(isClock(a), "clock YYYY-MM-DD HH:MM:SS | clock +N | clock -N");
  if (v == "seed") return needs(n == 1 && isInteger(a[0]), "seed N");
  if (v == "random") {
    return needs(n >= 1 && std::all_of(a.begin(), a.end(), [](const Token& t) { return isInteger(t); }),
                 "random V V ...");
  }
  if (v == "store") return storeSyntax(a);
  if (v == "ads") return needs(n == 2 && isWord(a[0], "fill") && (isWord(a[1], "on") || isWord(a[1], "off")),
                               "ads fill on|off");
  if (v == "start" || v == "restart" || v == "dump") {
    if (v == "dump" && n == 1) return needs(isWord(a[0], "store"), "dump | dump store");
    return needs(n == 0, "no arguments");
  }
  if (v == "wait") return needs(n == 1 && isNumber(a[0]), "wait S");
  if (v == "frames") return needs(n == 1 && isInteger(a[0]), "frames N");
  if (v == "until") {
    return needs(n == 4 && (isWord(a[1], "visible") || isWord(a[1], "hidden")) && isWord(a[2], "within") &&
                     isNumber(a[3]),
                 "until TARGET visible|hidden within S");
  }
  if (v == "tap" || v == "tap!" || v == "press" || v == "release") return needs(n == 1, "tap TARGET");
  if (v == "drag") return needs(n == 3 && isNumber(a[1]) && isNumber(a[2]), "drag TARGET X Y");
  if (v == "expect") return expectSyntax(a);
  return "unknown command '" + v + "'";
}

ParseResult parseScript(std::string_view text, const std::string& fileName) {
  ParseResult result;
  int lineNumber = 0;
  std::size_t pos = 0;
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

}  // namespace driver
