#pragma once
#include <string>
#include <variant>

namespace orvane {

// Canonical path of the running executable, recorded before `main`, or the reason
// it could not be (for instance a symbolic link on the way). Serves a restart only.
const std::variant<std::string, std::string>& recorded_executable_path();  // index 0: path, 1: error

}  // namespace orvane
