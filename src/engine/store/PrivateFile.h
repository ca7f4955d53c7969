#pragma once

#include <string>
#include <string_view>

/// Secrets that must not lie among the saved values: each is a file in the data folder that only its owner can read.
/// Unlike the store's, a write reaches the disk at once.
namespace engine::PrivateFile {

/// Empty if there is no such file.
std::string Read(std::string_view name);
/// Replaces the file whole; empty content deletes it. Returns whether that worked.
bool Write(std::string_view name, std::string_view content);

} // namespace engine::PrivateFile
