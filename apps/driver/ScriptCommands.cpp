/*
 * Reads each form in the command table as a small grammar, and uses it both to match script lines
 * and to print the help. On first use compiledForms turns the rows into lists of words with a slot
 * each, which stay fixed from then on. matchCommand narrows those forms by the words that name a
 * command, then tests the line's shape with `fits` and its values with `valueProblem`, in that
 * order, since the second relies on the first. The help and README texts walk the same compiled
 * forms. A row that compile rejects throws at that first use, whatever line is being matched.
 */
#include "apps/driver/ScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"

namespace driver {

std::span<const ScriptCommand> scriptCommands() {
  using G = CommandGroup;
  using P = ScriptPlayer;
  // Static because compiled forms and match results keep pointers to these rows. Where several
  // rows share a verb they are tried from top to bottom, and the first one that fits is run; the
  // help lists them in this order within each group.
  static const ScriptCommand kCommands[] = {
      {G::Setup, "language CODE", "the device's language (ko, en)", &P::runLanguage},
      {G::Setup, "mobile on|off", "a phone (touch input) or a computer (mouse and wheel)", &P::runMobile},
      {G::Setup, "screen WxH", "the screen's size in pixels; the canvases scale to it", &P::runScreen},
      {G::Setup, "clock YYYY-MM-DD HH:MM:SS", "sets the local clock", &P::runClockSet},
      {G::Setup, "clock +N", "moves the clock N seconds ahead, as a player changing the phone's time",
       &P::runClockJump},
      {G::Setup, "clock -N", "moves the clock N seconds back", &P::runClockJump},
      {G::Setup, "seed N", "seeds the random source afresh", &P::runSeed},
      {G::Setup, "random V:int V:int ...", "the next draws of the random source, in order", &P::runRandom},
      {G::Setup, "store int KEY V:int", "writes a whole number to the saved state", &P::runStoreInt},
      {G::Setup, "store real KEY V:number", "writes a real number to the saved state", &P::runStoreReal},
      {G::Setup, "store str KEY \"V\"", "writes a text to the saved state", &P::runStoreString},
      {G::Setup, "store del KEY", "deletes one key of the saved state", &P::runStoreDelete},
      {G::Setup, "store clear", "deletes the whole saved state", &P::runStoreClear},
      {G::Setup, "ads fill on|off", "whether the next rewarded ad to load finds one (fill) or none", &P::runAdFill},
      {G::Setup, "dev on|off", "the developer panel reachable (as --dev) or not, from the next scene the game creates",
       &P::runDev},
      {G::Setup, "ads next reward|close|fail|expire",
       "how the next rewarded ad shown ends: watched to the end (reward), closed early (close), failing to "
       "start (fail); or the ad loaded now runs out and can no longer be shown (expire)",
       &P::runAdNext},
      {G::Setup, "start", "launches the game", &P::runStart},
      {G::Setup, "restart", "closes and relaunches the game; the saved state stays, all else starts afresh",
       &P::runRestart},
      {G::Play, "wait S", "plays S seconds of game time, 60 frames a second", &P::runWait},
      {G::Play, "frames N", "plays N frames", &P::runFrames},
      {G::Play, "until TARGET visible|hidden within S",
       "plays frames until TARGET is shown (or hidden); fails after S seconds", &P::runUntil},
      {G::Play, "tap TARGET", "a finger's tap on TARGET's centre, through the real input", &P::runTap},
      {G::Play, "tap! TARGET", "runs the button's click handlers without the hit test", &P::runTapHandlers},
      {G::Play, "press TARGET", "puts a finger down on TARGET's centre", &P::runPress},
      {G::Play, "release TARGET", "lifts the finger over TARGET's centre", &P::runRelease},
      {G::Play, "drag TARGET X Y",
       "carries a finger from TARGET's centre to X Y: world units for a world object (needs the camera), "
       "canvas units from the screen's centre for a UI element (needs none)",
       &P::runDrag},
      {G::Play, "swipe X Y DX:number DY:number",
       "the mouse (on a phone, a finger) put down X Y pixels from the screen's centre, carried DX DY pixels "
       "over 10 frames and lifted: pans a place's camera",
       &P::runSwipe},
      {G::Play, "pinch X Y FROM:number TO:number",
       "two fingers level either side of X Y pixels from the screen's centre, FROM pixels apart, carried to TO "
       "apart over 10 frames and lifted",
       &P::runPinch},
      {G::Play, "scroll N", "the mouse wheel turned N notches, one a frame (up, away from the player, when positive)",
       &P::runScroll},
      {G::Play, "open url \"...\"",
       "asks the device to open a web page, as a link in the game would; it opens only the settings' pages",
       &P::runOpenUrl},
      {G::Play, "dump", "prints every visible object", &P::runDump},
      {G::Play, "dump store", "prints every key of the saved state", &P::runDumpStore},
      {G::Check, "expect scene NAME", "the scene that is showing", &P::expectScene},
      {G::Check, "expect visible|hidden TARGET", "TARGET is shown (or hidden)", &P::expectShown},
      {G::Check, "expect text TARGET == \"...\"", "TARGET's text, markup included", &P::expectText},
      {G::Check, "expect text TARGET contains \"...\"", "TARGET's text holds this", &P::expectText},
      {G::Check, "expect image TARGET == \"path\"", "the picture TARGET shows", &P::expectImage},
      {G::Check, "expect color TARGET == R G B A", "TARGET's tint, 0 to 255 each", &P::expectColor},
      {G::Check, "expect interactable TARGET yes|no", "whether the button takes taps", &P::expectInteractable},
      {G::Check, "expect key KEY == V:string-or-number", "a key of the saved state: \"text\", 1 or 1.5", &P::expectKey},
      {G::Check, "expect key KEY missing", "the saved state has no such key", &P::expectKeyMissing},
      {G::Check, "expect value Class.static == V", "a class-wide value of the game, as it reads", &P::expectValue},
      {G::Check, "expect position|scale TARGET == X Y Z", "TARGET's world position (or scale)", &P::expectTransform},
      {G::Check, "expect zoom TARGET == S",
       "the size of the camera on TARGET: half the height it shows, in world units", &P::expectZoom},
      {G::Check, "expect sound CLIP", "the clip (or AudioManager clip field) played since the last sound check",
       &P::expectSound},
      {G::Check, "expect no sound", "nothing played since the last sound check", &P::expectNoSound},
      {G::Check, "expect music on|off", "whether the music plays", &P::expectMusic},
      {G::Check, "expect url \"...\"", "the page opened since the last page check", &P::expectUrl},
      {G::Check, "expect no url", "no page opened since the last page check", &P::expectNoUrl},
      {G::Check, "expect quit", "the game asked to quit", &P::expectQuit},
  };
  return kCommands;
}

namespace {

// Checks are named by their second word too: `expect text`, `expect key`.
constexpr std::string_view kCheckVerb = "expect";

// Whether a bare token is a number from its first character to its last. A quoted "5" is text, so
// `store int KEY "5"` does not fit.
bool readsAs(const Token& t, bool integer) {
  if (t.quoted || t.text.empty()) return false;
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
  // from_chars takes a leading minus but no plus, so `+30` is read from the 3 on.
  if (*begin == '+') ++begin;
  if (integer) {
    long long v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // The whole token has to be used up: `12x` stops at the x and `3.5` at the point, so neither
    // is a whole number. Digits too many for 64 bits give an error here, so they count as a wrong
    // shape, not as out of range.
    return ec == std::errc() && ptr == end;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  return ec == std::errc() && ptr == end;
}
bool isInteger(const Token& t) { return readsAs(t, true); }
bool isNumber(const Token& t) { return readsAs(t, false); }

// Whole numbers go into the game's 32-bit values; other numbers are seconds, positions and
// colours, where anything past a million is a typo that would run the game for days.
constexpr double kLargestNumber = 1e6;

// Why a value that has the right shape still cannot be used, or nothing.
std::string outOfRange(const Token& t, bool integer) {
  // The token must have passed readsAs already: it is not empty, and the from_chars calls below
  // cannot fail, which is why their results are not looked at.
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
  if (*begin == '+') ++begin;
  if (integer) {
    long long v = 0;
    std::from_chars(begin, end, v);
    // Read as 64 bits so that a value too large for the game can still be named in the message:
    // 3000000000 parses, then is turned down here.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      return "'" + t.text + "' is out of range: a whole number from -2147483648 to 2147483647";
    }
    return {};
  }
  double v = 0;
  std::from_chars(begin, end, v);
  // from_chars also reads `inf` and `nan`. The limit below would let nan through, because
  // comparing it with anything is false, so this test comes first.
  if (!std::isfinite(v)) return "'" + t.text + "' is not a finite number";
  if (std::fabs(v) > kLargestNumber) return "'" + t.text + "' is out of range: a number from -1000000 to 1000000";
  return {};
}

// What one word of a form accepts. `Word` compares with fixed spellings, `Any` takes any token,
// quoted or bare, and the rest test the token's shape.
enum class Slot { Word, Any, Integer, Number, String, StringOrNumber, ScreenSize, Date, Time, Ahead, Back };

struct FormWord {
  Slot slot = Slot::Word;
  std::vector<std::string> spellings;  // a Word's accepted spellings
  bool repeats = false;                // followed by "...": any number of it, none included
  // The word as the usage prints it, without its kind: `V` for `V:int`.
  std::string shown;
};

struct CompiledForm {
  // Points into the static table, and usageOf finds a form by this address.
  const ScriptCommand* command = nullptr;
  std::vector<FormWord> words;  // words[0] is the verb
  // How many leading words name the command: 1 for most verbs, 2 for a check such as `expect
  // text`. These match even when quoted.
  std::size_t nameWords = 1;
  std::string usage;
};

// Keeps empty parts, and gives back at least one part even for an empty text, so
// `spellings.front()` on a compiled word is there to read.
std::vector<std::string> splitOn(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A kind, when there is one, decides alone and must be known. Without a kind the name decides, and
// a name that is not listed, such as KEY or TARGET, takes any one token. A new placeholder that
// should be checked therefore needs a row in kNamed or a kind in its form.
Slot placeholderSlot(std::string_view name, std::string_view kind, std::string_view form) {
  struct Named {
    std::string_view name;
    Slot slot;
  };
  static constexpr Named kNamed[] = {
      {"N", Slot::Integer}, {"R", Slot::Integer},      {"G", Slot::Integer},       {"B", Slot::Integer},
      {"A", Slot::Integer}, {"S", Slot::Number},       {"X", Slot::Number},        {"Y", Slot::Number},
      {"Z", Slot::Number},  {"WxH", Slot::ScreenSize}, {"YYYY-MM-DD", Slot::Date}, {"HH:MM:SS", Slot::Time},
      {"+N", Slot::Ahead},  {"-N", Slot::Back},
  };
  static constexpr Named kKinds[] = {{"int", Slot::Integer},
                                     {"number", Slot::Number},
                                     {"string", Slot::String},
                                     {"string-or-number", Slot::StringOrNumber}};
  if (!kind.empty()) {
    for (const Named& k : kKinds) {
      if (k.name == kind) return k.slot;
    }
    throw std::logic_error("script command '" + std::string(form) + "': unknown kind '" + std::string(kind) + "'");
  }
  for (const Named& n : kNamed) {
    if (n.name == name) return n.slot;
  }
  return Slot::Any;
}

// Throws logic_error for a form that breaks the notation, since that is a mistake in the table and
// not in a script.
CompiledForm compile(const ScriptCommand& command) {
  CompiledForm out;
  out.command = &command;
  for (const std::string& word : splitOn(command.form, ' ')) {
    // Adds no word of its own but marks the one before it. In `random V:int V:int ...` the first V
    // is required and the second may come any number of times, or not at all.
    if (word == "...") {
      if (out.words.empty())
        throw std::logic_error("script command '" + std::string(command.form) + "' starts with ...");
      out.words.back().repeats = true;
      out.usage += " ...";
      continue;
    }
    FormWord w;
    // One capital letter anywhere makes a word a placeholder, so a literal word has to be all
    // lower case. `Class.static` counts as a placeholder for this reason and takes any one token.
    const bool named =
        std::any_of(word.begin(), word.end(), [](char ch) { return std::isupper(static_cast<unsigned char>(ch)); });
    // Tested before `named`, because `"V"` holds a capital and would otherwise become a
    // placeholder for any token, bare ones included.
    if (word.starts_with('"')) {
      w.slot = Slot::String;
      w.shown = word;
    } else if (named) {
      // A name that is known whole (HH:MM:SS) keeps its colons; otherwise NAME:kind.
      const auto colon = word.rfind(':');
      w.slot = placeholderSlot(word, "", command.form);
      w.shown = word;
      // `V:int` is not known whole, so it is cut at its last colon: `V` is shown and `int` picks
      // the slot. `HH:MM:SS` has its slot by now and is left alone.
      if (w.slot == Slot::Any && colon != std::string::npos) {
        w.shown = word.substr(0, colon);
        w.slot = placeholderSlot(w.shown, std::string_view(word).substr(colon + 1), command.form);
      }
    } else {
      w.spellings = splitOn(word, '|');
      w.shown = word;
    }
    out.usage += (out.usage.empty() ? "" : " ") + w.shown;
    out.words.push_back(std::move(w));
  }
  if (out.words.empty() || out.words[0].slot != Slot::Word) {
    throw std::logic_error("script command '" + std::string(command.form) + "' does not start with its verb");
  }
  out.nameWords = out.words[0].spellings.front() == kCheckVerb ? 2 : 1;
  // Makes sure a check's second word is literal. matchCommand and checkNames read `words[1]` and
  // its spellings with no test of their own.
  if (out.words.size() < out.nameWords || out.words[out.nameWords - 1].slot != Slot::Word) {
    throw std::logic_error("script command '" + std::string(command.form) + "' does not name its check");
  }
  return out;
}

const std::vector<CompiledForm>& compiledForms() {
  // Built once, at the first call, and not changed afterwards, so pointers to its elements stay
  // good. If a form throws, nothing is kept and the next call compiles the table again.
  static const std::vector<CompiledForm> forms = [] {
    std::vector<CompiledForm> all;
    for (const ScriptCommand& c : scriptCommands()) all.push_back(compile(c));
    return all;
  }();
  return forms;
}

// The words that name a command (its verb, and a check's second word) match on their text; the
// other literal words must be written bare, so that "on" in quotes is a string, not the switch.
bool fits(const FormWord& w, const Token& t, bool nameWord) {
  switch (w.slot) {
    case Slot::Word:
      return (nameWord || !t.quoted) && std::find(w.spellings.begin(), w.spellings.end(), t.text) != w.spellings.end();
    case Slot::Any:
      return true;
    case Slot::Integer:
      return isInteger(t);
    case Slot::Number:
      return isNumber(t);
    case Slot::String:
      return t.quoted;
    case Slot::StringOrNumber:
      return t.quoted || isNumber(t);
    case Slot::ScreenSize: {
      const auto x = t.text.find('x');
      // `1280x720` is cut at its first x, and both `1280` and `720` must be whole numbers. With a
      // second x the right part would not read as one.
      return x != std::string::npos && isInteger({t.text.substr(0, x), false}) &&
             isInteger({t.text.substr(x + 1), false});
    }
    case Slot::Date:
      // Goes by length alone: 10 characters for a date, and 8 for a time below.
      return t.text.size() == 10;
    case Slot::Time:
      return t.text.size() == 8;
    case Slot::Ahead:
      // The sign is required and tells the forms apart: `clock +30` fits only `clock +N`, `clock
      // -30` only `clock -N`, and a plain `clock 30` fits no form.
      return !t.quoted && t.text.starts_with('+') && isInteger(t);
    case Slot::Back:
      return !t.quoted && t.text.starts_with('-') && isInteger(t);
  }
  return false;
}

// The first value of a line that fits `form` but cannot be used.
std::string valueProblem(const FormWord& w, const Token& t) {
  switch (w.slot) {
    case Slot::Integer:
    case Slot::Ahead:
    case Slot::Back:
      return outOfRange(t, true);
    case Slot::Number:
      return outOfRange(t, false);
    case Slot::StringOrNumber:
      return t.quoted ? std::string() : outOfRange(t, false);
    case Slot::ScreenSize: {
      // No test for a missing x: this runs only on a token that fits the slot, and fitting needs
      // one.
      const auto x = t.text.find('x');
      std::string problem = outOfRange({t.text.substr(0, x), false}, true);
      return problem.empty() ? outOfRange({t.text.substr(x + 1), false}, true) : problem;
    }
    default:
      return {};
  }
}

// Walks the line in step with the whole-line `fits` below, so that each token meets the word it
// matched there; a change to how one of them steps or repeats has to be made in both. For `random
// 3 5 9000000000`, the first V takes 3, the repeated V takes 5 and then 9000000000, and that last
// one is reported as out of range.
std::string valueProblem(const CompiledForm& form, const std::vector<Token>& line) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < form.words.size(); ++i) {
    const FormWord& w = form.words[i];
    const bool nameWord = i < form.nameWords;
    if (w.repeats) {
      for (; at < line.size() && fits(w, line[at], false); ++at) {
        if (std::string problem = valueProblem(w, line[at]); !problem.empty()) return problem;
      }
      continue;
    }
    if (at < line.size() && !nameWord) {
      if (std::string problem = valueProblem(w, line[at]); !problem.empty()) return problem;
    }
    ++at;
  }
  return {};
}

bool fits(const CompiledForm& form, const std::vector<Token>& line) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < form.words.size(); ++i) {
    const FormWord& w = form.words[i];
    // A repeated word takes every token it can and gives none back, so a word after it in a form
    // must not accept the same tokens, or it would find nothing left.
    if (w.repeats) {
      while (at < line.size() && fits(w, line[at], false)) ++at;
      continue;
    }
    if (at >= line.size() || !fits(w, line[at], i < form.nameWords)) return false;
    ++at;
  }
  // Left-over tokens mean no fit: `start now` matches `start` and still fails, with one of its two
  // tokens used.
  return at == line.size();
}

// "scene, visible, hidden, ..., no sound, music, url, quit": each check by the literal words that
// begin it.
std::string checkNames(const std::vector<const CompiledForm*>& checks) {
  std::vector<std::string> names;
  for (const CompiledForm* f : checks) {
    // A form with alternatives gives one name for each: `expect visible|hidden TARGET` adds both
    // `visible` and `hidden`.
    for (const std::string& spelling : f->words[1].spellings) {
      std::string name = spelling;
      for (std::size_t i = 2; i < f->words.size(); ++i) {
        const FormWord& w = f->words[i];
        // The name ends at the first placeholder or choice, so `expect no sound` gives `no sound`,
        // while `expect music on|off` gives just `music`.
        if (w.slot != Slot::Word || w.spellings.size() != 1) break;
        name += " " + w.spellings.front();
      }
      // Forms can share a name: `expect text` has one with `==` and one with `contains`, and is
      // listed once.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

// Gives back either a command and an empty problem, or no command and a message; checkSyntax
// passes that message on as it is. Shape comes before range, so `wait 9999999` is told its number
// is out of range and not shown the form it already fits.
CommandMatch matchCommand(const Command& line) {
  // The verb goes in as the first word, so that positions here line up with the words of a
  // compiled form.
  std::vector<Token> words{{line.verb, false}};
  words.insert(words.end(), line.args.begin(), line.args.end());

  std::vector<const CompiledForm*> family;
  for (const CompiledForm& f : compiledForms()) {
    if (fits(f.words[0], words[0], true)) family.push_back(&f);
  }
  if (family.empty()) return {nullptr, "unknown command '" + line.verb + "'"};
  // The first form can speak for the whole family: nameWords follows from the verb, and they all
  // share it.
  if (family.front()->nameWords == 2) {
    if (words.size() < 2) return {nullptr, line.verb + " what? (" + checkNames(family) + ")"};
    // Narrowing to the second word keeps the message short: a wrong `expect key` line lists the
    // two key forms and not every check.
    std::erase_if(family, [&](const CompiledForm* f) { return !fits(f->words[1], words[1], true); });
    if (family.empty()) return {nullptr, "unknown check '" + line.verb + " " + words[1].text + "'"};
  }
  for (const CompiledForm* f : family) {
    if (fits(*f, words)) {
      // The first form that fits decides. A value it cannot use ends the search, and later forms
      // are not tried.
      if (std::string problem = valueProblem(*f, words); !problem.empty()) return {nullptr, problem};
      return {f->command, ""};
    }
  }
  std::string forms;
  for (const CompiledForm* f : family) forms += (forms.empty() ? "" : " | ") + f->usage;
  // A lone form made up only of its name would look like the line just written, so the message
  // says what is wrong: `start now` gives `expected: start, with no arguments`.
  if (family.size() == 1 && family.front()->words.size() == family.front()->nameWords) forms += ", with no arguments";
  return {nullptr, "expected: " + forms};
}

// Compares addresses, so it needs a row of scriptCommands() itself. A copy of a row finds no match
// and gives the raw form, kinds included.
std::string usageOf(const ScriptCommand& command) {
  for (const CompiledForm& f : compiledForms()) {
    if (f.command == &command) return f.usage;
  }
  return std::string(command.form);
}

namespace {

struct GroupTitle {
  CommandGroup group;
  std::string_view title;
};
// The order of the sections in both lists. A group with no row here would leave its commands out
// of the help and the README, though scripts could still use them.
constexpr GroupTitle kGroups[] = {
    {CommandGroup::Setup, "Setting up (before start, or between steps)"},
    {CommandGroup::Play, "Playing"},
    {CommandGroup::Check, "Checking (a failed check is reported and the script goes on)"}};

// Help texts wrap at this column, under their own start, so a terminal shows them whole.
constexpr std::size_t kHelpColumns = 100;

}  // namespace

std::string scriptCommandHelp() {
  std::size_t column = 0;
  for (const CompiledForm& f : compiledForms()) column = std::max(column, f.usage.size());
  // 4 for the indent and 2 for the smallest gap before the help text. The longest usage, `expect
  // position|scale TARGET == X Y Z`, has 37 characters, so help texts start after 43.
  column += 6;
  std::string out;
  for (const GroupTitle& g : kGroups) {
    out += "  " + std::string(g.title) + ":\n";
    for (const CompiledForm& f : compiledForms()) {
      if (f.command->group != g.group) continue;
      std::string line = "    " + f.usage;
      for (const std::string& word : splitOn(f.command->help, ' ')) {
        // True only for the first word of a help text, since the line is at least `column` long
        // from then on. Because of the gap above, even the longest usage gets here.
        if (line.size() < column) {
          line += std::string(column - line.size(), ' ') + word;
        } else if (line.size() + 1 + word.size() > kHelpColumns) {
          out += line + "\n";
          line = std::string(column, ' ') + word;
        } else {
          line += " " + word;
        }
      }
      out += line + "\n";
    }
  }
  return out;
}

std::string scriptCommandMarkdown() {
  // Both marker lines are part of the result, so it stands for the whole stretch of the README
  // from one to the other. Each command stays on one line here, without the wrapping of the
  // terminal help.
  std::string out = std::string(kReadmeListBegin) + "\n";
  for (const GroupTitle& g : kGroups) {
    out += "\n" + std::string(g.title) + ":\n\n";
    for (const CompiledForm& f : compiledForms()) {
      if (f.command->group == g.group) out += "- `" + f.usage + "`: " + std::string(f.command->help) + "\n";
    }
  }
  return out + "\n" + std::string(kReadmeListEnd) + "\n";
}

}  // namespace driver
