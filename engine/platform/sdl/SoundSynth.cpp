/*
 * Makes the game's sounds from short recipes, so they need no audio files. A name picks a recipe,
 * each of its notes is added into one buffer of doubles, and the sum is scaled to the recipe's
 * peak and rounded to 16-bit samples. Looping recipes have a fixed length, and their late notes
 * wrap round to the beginning. encodeWav then wraps the samples in a WAV header so that an
 * ordinary audio loader can read them.
 */
#include "engine/platform/sdl/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Sets the highest pitch that can be represented, 11,025 Hz, which is where harmonicWave stops
// adding partials.
constexpr int kSampleRate = 22050;

enum class Wave {
  Sine,
  Triangle,
  // Odd harmonics only: hollow and bright, the classic coin blip.
  Square,
  // Every harmonic at 1/n: a reedy, voice-like buzz for the animals.
  Buzz,
  Noise,
};

// One voice of a sound. Pitch glides from `from` to `to`, through `peak` at `peakAt` of the note
// when `peak` is set (a meow rises, then falls).
struct Note {
  // Times are in seconds, and the start counts from the beginning of the sound.
  double start = 0.0;
  double length = 0.1;
  // Pitches must be above zero, because a glide divides by its starting pitch.
  double from = 440.0;
  double to = 440.0;
  double peak = 0.0;
  double peakAt = 0.5;
  Wave wave = Wave::Sine;
  // Matters only relative to the other notes of a recipe, as render() scales the finished mix.
  double gain = 1.0;
  double attack = 0.005;
  double release = 0.02;
  // Exponential fade per second on top of the envelope: plucked and struck sounds.
  double decay = 0.0;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the pitch
  double tremoloHz = 0.0;
  double tremoloDepth = 0.0;  // fraction of the loudness
  double lowpassHz = 0.0;     // 0: unfiltered
};

struct Recipe {
  std::vector<Note> notes;
  // Loudest sample as a fraction of full scale; leaves headroom for clips that play together.
  double peak = 0.6;
  // A looping sound has a fixed length and notes that run past the end ring on at its start.
  double loopLength = 0.0;
};

// Note 69 is 440 Hz and twelve steps double the pitch: 81 gives 880 Hz, 60 about 261.6 Hz.
double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Band-limited so high notes do not fold back into a hiss.
double harmonicWave(double phase, double hz, bool oddOnly) {
  double sum = 0.0;
  // Partials stop below half the sample rate or at the 24th. An odd-only tone at 988 Hz gets six,
  // up to the 11th at 10,868 Hz; a 105 Hz buzz gets all 24.
  for (int k = 1; k * hz < kSampleRate / 2.0 && k <= 24; k += oddOnly ? 2 : 1) {
    sum += std::sin(2.0 * std::numbers::pi * k * phase) / k;
  }
  return sum * (oddOnly ? 0.9 : 0.6);
}

// `u` is the position in the note from 0 to 1.
double pitchAt(const Note& n, double u) {
  // Smooth glides in log-frequency sound like a voice; straight lines in Hz sound like a siren.
  auto glide = [](double a, double b, double t) {
    // The curve is flat at both ends, so the rise and the fall meet at the peak without a kink.
    const double s = t * t * (3.0 - 2.0 * t);
    // Halfway between 430 and 760 Hz this gives about 572 Hz, the geometric mean, rather than 595.
    return a * std::pow(b / a, s);
  };
  if (n.peak <= 0.0) return glide(n.from, n.to, u);
  if (u < n.peakAt) return glide(n.from, n.peak, u / n.peakAt);
  return glide(n.peak, n.to, (u - n.peakAt) / (1.0 - n.peakAt));
}

// Multiplies a linear fade-in, a linear fade-out and the exponential decay. A zero attack or
// release skips its ramp and so avoids dividing by zero. For a 0.38 s note with decay 6 and
// release 0.08, the level halfway through is exp(-1.14), about 0.32, as both ramps are at 1 there.
double envelopeAt(const Note& n, double t) {
  const double in = n.attack > 0.0 ? std::min(1.0, t / n.attack) : 1.0;
  const double out = n.release > 0.0 ? std::clamp((n.length - t) / n.release, 0.0, 1.0) : 1.0;
  return in * out * std::exp(-n.decay * t);
}

// Adds one note into the mix, on top of what other notes left there.
void renderNote(const Note& n, std::vector<double>& mix, bool wraps) {
  const auto first = static_cast<std::size_t>(std::lround(n.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::lround(n.length * kSampleRate));
  // Seeded from the start sample alone, so a sound renders identically each time while two bursts
  // at different starts differ.
  std::uint32_t noise = 0x9e3779b9u ^ static_cast<std::uint32_t>(first + 1);
  // Share of the gap to the new value that the filter closes per sample: about 0.226 for 900 Hz.
  // Without a cutoff it is 1, and the wave passes unchanged.
  const double smoothing =
      n.lowpassHz > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * n.lowpassHz / kSampleRate) : 1.0;
  double phase = 0.0;
  double filtered = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = pitchAt(n, t / n.length);
    if (n.vibratoDepth > 0.0) hz *= 1.0 + n.vibratoDepth * std::sin(2.0 * std::numbers::pi * n.vibratoHz * t);
    // Phase is summed step by step, not computed as pitch times time, which would make the wave
    // jump whenever the pitch moves.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double v = 0.0;
    switch (n.wave) {
      case Wave::Sine:
        v = std::sin(2.0 * std::numbers::pi * phase);
        break;
      case Wave::Triangle:
        // Relies on the phase lying in 0 to 1: it runs from -1 at 0 up to 1 at 0.5 and back.
        v = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Wave::Square:
        v = harmonicWave(phase, hz, true);
        break;
      case Wave::Buzz:
        v = harmonicWave(phase, hz, false);
        break;
      case Wave::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Maps the 32-bit state to the range from -1 to just under 1.
        v = static_cast<double>(noise) / 2147483648.0 - 1.0;
        break;
    }
    filtered += smoothing * (v - filtered);
    double level = n.gain * envelopeAt(n, t);
    if (n.tremoloDepth > 0.0) {
      // Swings the level between 1 and 1 minus the depth: a depth of 0.6 dips to 0.4.
      level *= 1.0 - n.tremoloDepth * 0.5 * (1.0 + std::sin(2.0 * std::numbers::pi * n.tremoloHz * t));
    }
    std::size_t at = first + i;
    if (at >= mix.size()) {
      // A one-shot sound drops whatever lies past its end; a loop carries it round to the start.
      if (!wraps) break;
      at %= mix.size();
    }
    mix[at] += filtered * level;
  }
}

// The second, higher note begins just as the first ends at 0.08 s, and its decay makes the ring.
Recipe coin() {
  return {
      .notes =
          {{.start = 0.0, .length = 0.08, .from = 988, .to = 988, .wave = Wave::Square, .gain = 0.8, .release = 0.01},
           {.start = 0.08,
            .length = 0.38,
            .from = 1319,
            .to = 1319,
            .wave = Wave::Square,
            .gain = 0.8,
            .release = 0.08,
            .decay = 6.0}},
      .peak = 0.5};
}

// The pitch peaks at 0.35 of the length, about 0.19 s in, then falls for the rest.
Recipe cat() {
  return {.notes = {{.length = 0.55,
                     .from = 430,
                     .to = 370,
                     .peak = 760,
                     .peakAt = 0.35,
                     .wave = Wave::Buzz,
                     .attack = 0.05,
                     .release = 0.18,
                     .vibratoHz = 6.0,
                     .vibratoDepth = 0.015,
                     .lowpassHz = 2400}},
          .peak = 0.6};
}

Recipe success() {
  // C major climbing to the octave: each note rings under the next.
  Recipe r{.notes = {}, .peak = 0.6};
  const std::array<int, 4> notes{72, 76, 79, 84};
  // Notes start 0.09 s apart but last 0.45 s, so they overlap. The last starts at 0.27 s, fades
  // more slowly and ends the sound at 1.07 s.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double hz = midiHz(notes[i]);
    const bool last = i + 1 == notes.size();
    r.notes.push_back({.start = 0.09 * static_cast<double>(i),
                       .length = last ? 0.8 : 0.45,
                       .from = hz,
                       .to = hz,
                       .wave = Wave::Triangle,
                       .gain = 0.7,
                       .release = 0.1,
                       .decay = last ? 3.0 : 5.0});
  }
  return r;
}

// The held note enters at 0.11 s, while the sweep is still fading out until 0.13 s, so no gap is
// heard between them.
Recipe get() {
  return {.notes = {{.length = 0.13, .from = 600, .to = 1400, .wave = Wave::Sine, .gain = 0.8, .release = 0.03},
                    {.start = 0.11,
                     .length = 0.3,
                     .from = 1760,
                     .to = 1760,
                     .wave = Wave::Sine,
                     .gain = 0.6,
                     .release = 0.08,
                     .decay = 8.0}},
          .peak = 0.5};
}

Recipe dig() {
  // Two scoops of soil: a dull thump under a short burst of filtered noise.
  Recipe r{.notes = {}, .peak = 0.6};
  // The first scoop is over at 0.13 s, which leaves 0.04 s of silence before the second.
  for (double at : {0.0, 0.17}) {
    r.notes.push_back({.start = at,
                       .length = 0.13,
                       .wave = Wave::Noise,
                       .gain = 1.0,
                       .attack = 0.003,
                       .release = 0.04,
                       .decay = 18.0,
                       .lowpassHz = 900});
    r.notes.push_back(
        {.start = at, .length = 0.1, .from = 95, .to = 50, .wave = Wave::Sine, .gain = 0.7, .release = 0.03});
  }
  return r;
}

// With a pitch of at most about 150 Hz the 24-partial cap applies, and the 700 Hz filter dulls the
// upper ones.
Recipe cow() {
  return {.notes = {{.length = 0.95,
                     .from = 125,
                     .to = 105,
                     .peak = 150,
                     .peakAt = 0.25,
                     .wave = Wave::Buzz,
                     .attack = 0.09,
                     .release = 0.3,
                     .vibratoHz = 4.0,
                     .vibratoDepth = 0.01,
                     .lowpassHz = 700}},
          .peak = 0.65};
}

Recipe sheep() {
  // The bleat's wobble is a fast tremolo on a nasal tone.
  return {.notes = {{.length = 0.65,
                     .from = 330,
                     .to = 300,
                     .wave = Wave::Buzz,
                     .attack = 0.04,
                     .release = 0.2,
                     .vibratoHz = 5.0,
                     .vibratoDepth = 0.03,
                     .tremoloHz = 22.0,
                     .tremoloDepth = 0.6,
                     .lowpassHz = 1800}},
          .peak = 0.55};
}

// Two short rising clucks, then at 0.26 s a longer one that falls.
Recipe chicken() {
  Recipe r{.notes = {}, .peak = 0.55};
  for (double at : {0.0, 0.12}) {
    r.notes.push_back({.start = at,
                       .length = 0.07,
                       .from = 650,
                       .to = 950,
                       .wave = Wave::Buzz,
                       .attack = 0.008,
                       .release = 0.025,
                       .lowpassHz = 3000});
  }
  r.notes.push_back({.start = 0.26,
                     .length = 0.2,
                     .from = 900,
                     .to = 600,
                     .wave = Wave::Buzz,
                     .attack = 0.01,
                     .release = 0.08,
                     .lowpassHz = 2600});
  return r;
}

Recipe music() {
  // C, A minor, F, G: eight soft plucks a chord over a low root. Quieter than the effects so the
  // coins and cats sit on top of it.
  constexpr double kStep = 0.2;
  constexpr int kStepsPerChord = 8;
  struct Chord {
    int root;
    int third;
  };
  // Roots are note numbers; a third of 4 semitones makes a major chord, 3 a minor one.
  const std::array<Chord, 4> chords{{{60, 4}, {57, 3}, {53, 4}, {55, 4}}};
  // Indexes into `tones` below. For the first chord, 60 64 67 72 76, the plucks are 60 67 72 76 72
  // 67 64 67.
  const std::array<int, kStepsPerChord> pattern{0, 2, 3, 4, 3, 2, 1, 2};
  // Four chords of eight 0.2 s steps make 6.4 s. The last pluck starts at 6.2 s and lasts 0.7 s,
  // so 0.5 s of it rings on over the start of the loop.
  Recipe r{.notes = {}, .peak = 0.45, .loopLength = kStep * kStepsPerChord * chords.size()};
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const int root = chords[c].root;
    const std::array<int, 5> tones{root, root + chords[c].third, root + 7, root + 12, root + 12 + chords[c].third};
    const double chordStart = kStep * kStepsPerChord * static_cast<double>(c);
    // One octave below the chord's root, held for the whole chord.
    const double bass = midiHz(root - 12);
    r.notes.push_back({.start = chordStart,
                       .length = kStep * kStepsPerChord,
                       .from = bass,
                       .to = bass,
                       .wave = Wave::Sine,
                       .gain = 0.45,
                       .attack = 0.02,
                       .release = 0.3,
                       .decay = 0.9});
    for (int s = 0; s < kStepsPerChord; ++s) {
      const double hz = midiHz(tones[static_cast<std::size_t>(pattern[static_cast<std::size_t>(s)])]);
      r.notes.push_back({.start = chordStart + kStep * s,
                         .length = 0.7,
                         .from = hz,
                         .to = hz,
                         .wave = Wave::Triangle,
                         .gain = 0.35,
                         .attack = 0.01,
                         .release = 0.2,
                         .decay = 3.5});
    }
  }
  return r;
}

struct NamedRecipe {
  std::string_view name;
  Recipe (*make)();
};

// Both the lookup and the list of names read this table, so a new sound needs an entry here and a
// larger array size. Entries hold functions, so a recipe is built only when its sound is asked
// for.
const std::array<NamedRecipe, 9>& recipes() {
  static const std::array<NamedRecipe, 9> all{{{"coin", coin},
                                               {"cat", cat},
                                               {"success", success},
                                               {"get", get},
                                               {"dig", dig},
                                               {"cow", cow},
                                               {"sheep", sheep},
                                               {"chicken", chicken},
                                               {"music", music}}};
  return all;
}

Pcm render(const Recipe& recipe) {
  const bool loops = recipe.loopLength > 0.0;
  double length = recipe.loopLength;
  if (!loops) {
    for (const Note& n : recipe.notes) length = std::max(length, n.start + n.length);
  }
  // A note's start and length are rounded separately and may together come out one sample longer
  // than the rounded total, hence the spare sample. A loop gets none, since it would lengthen
  // every round; late samples wrap instead.
  std::vector<double> mix(static_cast<std::size_t>(std::lround(length * kSampleRate)) + (loops ? 0 : 1), 0.0);
  for (const Note& n : recipe.notes) renderNote(n, mix, loops);

  double loudest = 0.0;
  for (double v : mix) loudest = std::max(loudest, std::abs(v));
  // Brings the loudest sample to the recipe's peak: 0.6 lands at about 19,660. A peak of at most 1
  // keeps every sample within 16 bits, and a silent mix gets scale 0 instead of a division by
  // zero.
  const double scale = loudest > 0.0 ? recipe.peak * 32767.0 / loudest : 0.0;
  Pcm pcm{kSampleRate, {}, loops};
  pcm.samples.reserve(mix.size());
  for (double v : mix) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
  return pcm;
}

// Writes the lowest byte first, whatever the machine's own order: 22050 is 0x5622, so four bytes
// come out as 22 56 00 00.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// Names must match exactly. Each call renders anew, so a caller that plays a sound often should
// keep the result.
std::optional<Pcm> synthesizeSound(std::string_view name) {
  for (const NamedRecipe& r : recipes()) {
    if (r.name == name) return render(r.make());
  }
  return std::nullopt;
}

const std::vector<std::string_view>& synthesizedSoundNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const NamedRecipe& r : recipes()) out.push_back(r.name);
    return out;
  }();
  return names;
}

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  // Byte by byte: GCC 12 at -O2 misreads a ranged insert from a literal as an overflow.
  auto tag = [&](std::string_view fourCc) {
    for (char c : fourCc) out.push_back(static_cast<std::uint8_t>(c));
  };
  tag("RIFF");
  // The size field leaves out its own four bytes and the tag before it, so it counts 36 of the 44
  // header bytes plus the data.
  putLe(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // integer PCM
  putLe(out, 1, 2);  // mono
  putLe(out, static_cast<std::uint32_t>(pcm.sampleRate), 4);
  // Bytes per second: 22,050 samples of two bytes make 44,100.
  putLe(out, static_cast<std::uint32_t>(pcm.sampleRate) * kBytesPerSample, 4);
  putLe(out, kBytesPerSample, 2);
  putLe(out, 16, 2);
  tag("data");
  putLe(out, dataBytes, 4);
  // Negative samples keep their two's complement bits: -2 becomes 0xFFFE and is written as FE FF.
  for (std::int16_t s : pcm.samples) putLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace engine
