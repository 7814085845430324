/*
 * Turns a label's tagged text into styled spans in three passes: cut the text into tokens, match
 * closing tags to openers, then walk the tokens with a stack of the styles in force. Matching has
 * to finish before the walk, because an opener takes effect only if a later closing tag ends it.
 * Tokens hold views into the caller's text while spans own copies, so the result may outlive that
 * text.
 */
#include "apps/window/Markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/HexColor.h"

namespace app {
namespace {

enum class TagKind { Color, Size, Bold };

struct Token {
  enum class Type { Literal, Open, Close };
  Type type = Type::Literal;
  std::string_view text;  // as written, shown when the tag does not pair up
  TagKind kind = TagKind::Bold;
  engine::Color color;
  int size = 0;
  bool paired = false;
};

// The largest size a label may ask for; a typo like <size=2800> must not allocate a poster.
constexpr int kMaxSize = 400;

std::optional<Token> readTag(std::string_view tag) {
  // `tag` runs from '<' to '>' inclusive.
  const std::string_view inner = tag.substr(1, tag.size() - 2);
  Token t;
  t.text = tag;
  if (inner == "b") {
    t.type = Token::Type::Open;
    t.kind = TagKind::Bold;
  } else if (inner == "/b" || inner == "/color" || inner == "/size") {
    t.type = Token::Type::Close;
    t.kind = inner == "/b" ? TagKind::Bold : inner == "/color" ? TagKind::Color : TagKind::Size;
  } else if (inner.starts_with("color=")) {
    const auto c = engine::parseHexColor(inner.substr(6));
    if (!c) return std::nullopt;
    t.type = Token::Type::Open;
    t.kind = TagKind::Color;
    t.color = *c;
  } else if (inner.starts_with("size=")) {
    const std::string_view digits = inner.substr(5);
    int v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The number must fill the whole value: 27px stops at the p and is refused, as are an empty
    // value, one too large for an int, and zero.
    if (ec != std::errc() || end != digits.data() + digits.size() || v <= 0 || v > kMaxSize) return std::nullopt;
    t.type = Token::Type::Open;
    t.kind = TagKind::Size;
    t.size = v;
  } else {
    return std::nullopt;
  }
  return t;
}

// The tokens cover the text in order and without gaps, so writing out an unpaired one restores
// exactly what was typed.
std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t literalStart = 0;
  auto flushLiteral = [&](std::size_t end) {
    if (end <= literalStart) return;
    Token literal;
    literal.text = text.substr(literalStart, end - literalStart);
    tokens.push_back(literal);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) break;
    // "a < b <b>" : the tag starts at the last '<' before the '>'.
    const std::size_t open = text.rfind('<', close);
    if (open != i) continue;
    if (auto tag = readTag(text.substr(i, close - i + 1))) {
      flushLiteral(i);
      tokens.push_back(*tag);
      // Only an accepted tag moves literalStart; a refused one stays part of the running literal.
      literalStart = close + 1;
    }
    // No other '<' lies between i and close, so the jump skips no tag.
    i = close;
  }
  flushLiteral(text.size());
  return tokens;
}

void pairTags(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.type == Token::Type::Open) {
      open.push_back(i);
    } else if (t.type == Token::Type::Close) {
      // The search runs from the latest opener and passes over other kinds, so crossed tags pair:
      // with bold and then size open, a closing bold takes the bold and leaves size open.
      const auto it = std::find_if(open.rbegin(), open.rend(), [&](std::size_t k) { return tokens[k].kind == t.kind; });
      if (it == open.rend()) continue;
      tokens[*it].paired = true;
      t.paired = true;
      // A reverse iterator's base() points one element further on, so next(it).base() is the
      // matched opener itself.
      open.erase(std::next(it).base());
    }
  }
}

void appendText(std::vector<MarkupSpan>& spans, std::string_view text, const MarkupStyle& style) {
  if (text.empty()) return;
  // An unpaired tag and the text after it arrive separately but in the same style, and merge here
  // into one span.
  if (spans.empty() || !(spans.back().style == style)) spans.push_back({std::string(), style});
  std::string& out = spans.back().text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
}

}  // namespace

std::vector<MarkupSpan> parseMarkup(std::string_view text, const MarkupStyle& base) {
  std::vector<Token> tokens = tokenize(text);
  pairTags(tokens);
  std::vector<MarkupSpan> spans;
  std::vector<const Token*> active;  // paired tags open here, outermost first
  // Rebuilt from base for each piece of text, so closing an inner tag brings the outer value back:
  // red inside grey gives red, then grey again.
  auto current = [&] {
    MarkupStyle s = base;
    for (const Token* t : active) {
      switch (t->kind) {
        case TagKind::Color:
          s.color = t->color;
          break;
        case TagKind::Size:
          s.size = t->size;
          break;
        case TagKind::Bold:
          s.bold = true;
          break;
      }
    }
    return s;
  };
  for (const Token& t : tokens) {
    if (t.type == Token::Type::Literal || !t.paired) {
      appendText(spans, t.text, current());
    } else if (t.type == Token::Type::Open) {
      active.push_back(&t);
    } else {
      // No check against rend() is needed: pairTags marks a closing tag only together with its
      // opener, which is still in active at this point.
      const auto it = std::find_if(active.rbegin(), active.rend(), [&](const Token* o) { return o->kind == t.kind; });
      active.erase(std::next(it).base());
    }
  }
  return spans;
}

}  // namespace app
