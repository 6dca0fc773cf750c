#pragma once

#include <filesystem>
#include <string>

namespace apx {

// The whole content of a file, bytes as they stand. Throws FileFailure
// ("Cannot open file ...") when the file cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace apx
