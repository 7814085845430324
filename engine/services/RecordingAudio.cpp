/*
 * Turns each audio request into an event appended to one list, which the clip queries then filter.
 * Starting and stopping music also sets a flag, kept apart from the list so that clearing the
 * record leaves it alone.
 */
#include "engine/services/RecordingAudio.h"

#include <algorithm>

namespace engine {

void RecordingAudio::playClip(std::string_view name, float volume) { record(AudioEvent::Kind::Clip, name, volume); }

void RecordingAudio::playMusic(std::string_view name) {
  musicPlaying_ = true;
  record(AudioEvent::Kind::MusicStart, name, 1.0f);
}

void RecordingAudio::stopMusic() {
  musicPlaying_ = false;
  record(AudioEvent::Kind::MusicStop, {}, 1.0f);
}

std::vector<std::string> RecordingAudio::clips() const {
  std::vector<std::string> names;
  for (const AudioEvent& e : events_) {
    if (e.kind == AudioEvent::Kind::Clip) names.push_back(e.name);
  }
  return names;
}

std::size_t RecordingAudio::clipCount(std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == AudioEvent::Kind::Clip && e.name == name;
  }));
}

void RecordingAudio::record(AudioEvent::Kind kind, std::string_view name, float volume) {
  // Without a time source the time is 0, as calling an empty std::function would throw. Sequence
  // numbers continue after clear().
  events_.push_back({kind, std::string(name), volume, now_ ? now_() : 0.0, nextSequence_++});
}

}  // namespace engine
