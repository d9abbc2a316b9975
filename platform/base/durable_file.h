#pragma once
// Replaces a small file so that a crash or power loss at any point leaves either the old text or
// the new one, never a mix: the text goes to a temporary file beside it, is synced, renamed over
// the file, and the folder is synced so the rename itself survives.
#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// False with the failed step, the path and the system's reason in `error`.
bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace base
