#pragma once
// What the game asks of the device: app version and build kind, the platform
// word, the device's name and language, memory, texture formats, network reachability,
// and handing a web address to the system. Values that a desktop cannot
// measure come from the app configuration ("InternetReachability",
// "GraphicsMemoryMegabytes"; an unknown value is logged as an error and the
// default is used), read on first use; tests and the developer tools can set
// them.
#include <functional>
#include <string>

#include "engine/Device/DeviceDiagnostics.h"
#include "engine/Device/NetworkReachability.h"
#include "engine/Device/TextureFormat.h"

namespace engine {

class Device {
 public:
  // The CMake project version ("major.minor.patch"), built in.
  static const std::string& AppVersion();
  static void SetAppVersion(std::string version);
  // Development builds show the version label, the developer console and the
  // input recorder. Defaults to the build's PD_DEVELOPMENT_BUILD (else debug
  // builds); the game's start code sets it from its own build flag.
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);
  // "Android" on a phone, "StandaloneWindows" elsewhere.
  static std::string PlatformName();
  static bool IsMobilePlatform();

  // The device language's English name ("English", "French", ... "Unknown"),
  // from the system's preferred locale unless set.
  static std::string Language();
  static void SetLanguage(std::string language);
  // The English name of an ISO 639-1 code ("en" -> "English"); "Unknown".
  static std::string LanguageName(const std::string& code);

  // The device's user-visible name ("Anna's phone"); on a desktop the host
  // name, "Unknown device" when the system gives none. Tests may set it.
  static std::string DeviceName();
  static void SetDeviceName(std::string name);

  // The model, kind and graphics values of a tester's log (stand-ins on a
  // desktop; tests set them).
  static const DeviceDiagnostics& Diagnostics();
  static void SetDiagnostics(DeviceDiagnostics diagnostics);

  // Megabytes.
  static int SystemMemorySize();
  static int GraphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);

  // The software renderer reads uncompressed formats only.
  static bool SupportsTextureFormat(TextureFormat format);

  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // Hands an http, https, mailto or market address to the system (other
  // schemes are refused and logged). Headless runs only record it. Returns
  // whether the address was accepted.
  static bool OpenURL(const std::string& url);
  static const std::string& LastOpenedUrl();
  // Replaces what opening does (tests, tools); null restores the default.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // Back to the start values (tests); the configured ones are read again.
  static void Reset();
};

}  // namespace engine
