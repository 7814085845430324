#pragma once

// How a resource path becomes a lookup key. The game writes paths in more than one letter case
// ("Icon/" and "icon/") and usually without the extension ("CSV/Inventory" for CSV/Inventory.csv),
// so the index keeps every file under both of its lowercased names.

#include <string>
#include <string_view>

namespace engine {

// Lowercased (ASCII letters only), '/' between folders, no leading '/': "Icon\\A.PNG" -> "icon/a.png".
std::string lowercasePath(std::string_view path);
// The same without the file's extension: "CSV/Inventory.csv" -> "csv/inventory". An art manifest
// that provides image sizes keys its entries this way too.
std::string resourceKey(std::string_view path);

}  // namespace engine
