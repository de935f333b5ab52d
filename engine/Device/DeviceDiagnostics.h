#pragma once
// What a tester's log names of the device it ran on. A desktop measures none
// of the graphics values: they are stand-ins that tests and tools set.
#include <cstdint>
#include <string>

namespace engine {

struct DeviceDiagnostics {
  std::string deviceModel = "Desktop";
  std::string deviceType = "Desktop";
  std::string graphicsDeviceName = "Software rasteriser";
  std::string graphicsDeviceType = "Software";
  std::string graphicsDeviceVersion = "1.0";
  std::string graphicsDeviceVendor = "Pantrydash";
  int maxTextureSize = 8192;  // pixels
  // Bytes: what the game has allocated, and the managed part of it.
  int64_t totalAllocatedMemory = 0;
  int64_t usedHeapSize = 0;
};

}  // namespace engine
