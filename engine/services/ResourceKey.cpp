#include "engine/services/ResourceKey.h"

namespace engine {

std::string lowercasePath(std::string_view path) {
  while (!path.empty() && (path.front() == '/' || path.front() == '\\')) path.remove_prefix(1);
  std::string key(path);
  for (char& c : key) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::string resourceKey(std::string_view path) {
  std::string key = lowercasePath(path);
  const std::size_t nameStart = key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1;
  const std::size_t dot = key.rfind('.');
  // A name that only starts with a dot (".keep") has no extension to drop.
  if (dot != std::string::npos && dot > nameStart) key.erase(dot);
  return key;
}

}  // namespace engine
