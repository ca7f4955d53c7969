#pragma once

namespace engine {

/// Such as "1.4.0": the project's version in CMakeLists.txt.
const char* ApplicationVersion();

} // namespace engine
