#pragma once

// Where a piece of scene content sits, so that a designer reading an error goes straight to it:
// the file (and the files that included it), the object's path and the key inside the object.
//
//   Prefabs/MoneyDisplay.json: Canvas/Money/Gold: text.color: 'red' is not a colour ...
//     (included from Scenes/WitchRoom.json)

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A scene file that cannot be loaded as written; the message names the file and the object.
// Fields a scene leaves unwritten come all at once, one fault a line, so that a designer fixes
// the whole file in one go rather than one field per load.
class SceneError : public std::runtime_error {
 public:
  explicit SceneError(const std::string& message) : std::runtime_error(message), faults_{message} {}
  explicit SceneError(std::vector<std::string> faults);

  // Each fault on its own, every one in the "file: object: detail" form.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::vector<std::string> faults_;
};

// One file being read, and the file whose include brought it in.
struct FileFrame {
  std::string file;
  const FileFrame* includedFrom = nullptr;
};

class Site {
 public:
  // Content of the file itself, outside any object.
  explicit Site(const FileFrame& file) : file_(&file) {}
  Site(const FileFrame& file, const GameObject* object) : file_(&file), object_(object) {}
  // An entry whose object does not exist yet (it has no name, say): named by where it stands.
  Site(const FileFrame& file, std::string placeholderPath) : file_(&file), placeholder_(std::move(placeholderPath)) {}

  // The same place, one key deeper ("image" then "color" reads "image.color"). The result refers
  // to this site, so it is for the call at hand, never to be stored.
  Site key(std::string_view k) const {
    Site s(*file_, object_);
    s.outer_ = this;
    s.key_ = k;
    return s;
  }

  const FileFrame& file() const { return *file_; }
  std::string describe() const;
  // The whole message, with the files that included this one.
  std::string message(std::string_view detail) const;
  [[noreturn]] void fail(std::string_view detail) const;

 private:
  std::string keyPath() const;

  const FileFrame* file_;
  const GameObject* object_ = nullptr;
  std::string placeholder_;
  const Site* outer_ = nullptr;
  std::string_view key_;
};

// " (did you mean 'x'?)" when one of the known names is a near miss of the written one, else "".
std::string nearMiss(std::string_view written, const std::vector<std::string_view>& known);

}  // namespace engine
