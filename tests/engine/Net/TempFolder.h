#pragma once
// A fresh folder under the system's temporary folder for a network or
// presentation test, removed with everything in it afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace pdtest {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("pd_hnet_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }
  std::string File(const std::string& name) const { return (_path / name).string(); }

 private:
  std::filesystem::path _path;
};

}  // namespace pdtest
