#pragma once
// A folder whose files the hosted services hand out, and the only way a
// request path reaches the disk: every segment must be a plain name of
// [A-Za-z0-9._-] (never "." or ".."), taken as the listener decoded it (no
// second decoding), and the file, once every link on its way is resolved,
// must be a regular file inside the folder, itself resolved. Anything else
// is refused with the reason. Folders are never listed.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class ServedFolder {
 public:
  explicit ServedFolder(std::filesystem::path root);

  static bool IsSafeSegment(std::string_view segment);
  // "a/b/c" -> {"a", "b", "c"}; an empty segment ("a//b", a trailing "/")
  // stays as an empty one, which no check lets through.
  static std::vector<std::string> Split(std::string_view path);

  // The file these segments name, or nothing with the reason.
  std::optional<std::filesystem::path> Find(std::span<const std::string> segments, std::string* reason) const;
  // Its bytes, or nothing with the reason.
  std::optional<std::string> Read(std::span<const std::string> segments, std::string* reason) const;

 private:
  std::filesystem::path _root;
};

}  // namespace tools
