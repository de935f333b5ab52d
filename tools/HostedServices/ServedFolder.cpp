/*
 * Turns the segments of a request path into a file below one root folder and reads its bytes.
 * Split cuts the text without judging it; Find checks each segment, resolves links and compares
 * the result with the root; Read opens only what Find returned. The root is resolved anew on each
 * call, so a folder created after construction is still found.
 */
#include "HostedServices/ServedFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tools {

ServedFolder::ServedFolder(std::filesystem::path root) : _root(std::move(root)) {}

bool ServedFolder::IsSafeSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  for (char c : segment) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                 c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::vector<std::string> ServedFolder::Split(std::string_view path) {
  std::vector<std::string> segments;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    // At the last segment the length is npos, which takes the rest of the text. An empty path
    // therefore gives one empty segment, not an empty list.
    segments.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return segments;
}

std::optional<std::filesystem::path> ServedFolder::Find(std::span<const std::string> segments,
                                                        std::string* reason) const {
  // The reason is optional: a caller may pass null and still get the refusal.
  auto refuse = [&](std::string why) -> std::optional<std::filesystem::path> {
    if (reason != nullptr) *reason = std::move(why);
    return std::nullopt;
  };
  if (segments.empty()) return refuse("no file named");
  std::filesystem::path path = _root;
  for (const std::string& segment : segments) {
    if (!IsSafeSegment(segment)) return refuse("a path segment that is not a plain name");
    path /= segment;
  }
  std::error_code error;
  // The root is resolved too, since a link in its own path would otherwise make every resolved
  // file look outside. canonical() fails for a path that does not exist.
  std::filesystem::path root = std::filesystem::canonical(_root, error);
  if (error) return refuse("the served folder is missing");
  std::filesystem::path resolved = std::filesystem::canonical(path, error);
  if (error) return refuse("no such file");
  // Inside the folder: the resolved root is a leading part of the resolved file.
  auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  // Whole path components are compared, not characters, so /srv/ab/x does not count as inside
  // /srv/a. The second test refuses a link that resolves to the root itself.
  if (rootEnd != root.end() || fileAt == resolved.end()) return refuse("a path that leaves the served folder");
  if (!std::filesystem::is_regular_file(resolved, error)) return refuse("not a file");
  return resolved;
}

std::optional<std::string> ServedFolder::Read(std::span<const std::string> segments,
                                              std::string* reason) const {
  std::optional<std::filesystem::path> file = Find(segments, reason);
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes as stored, without line-end translation.
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    if (reason != nullptr) *reason = "the file cannot be read";
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tools
