#pragma once
// The database server's own certificate authority for runs by hand: an
// authority and a certificate for 127.0.0.1 and localhost signed by it, kept
// as PEM files in the server's folder and made when missing. The game trusts
// the authority through its HttpExtraCaFile setting; certificates are
// checked the normal way.
#include <string>

namespace tools {

class ServerAuthority {
 public:
  explicit ServerAuthority(std::string folder);

  // Makes the files unless all three exist; false with the reason on failure.
  bool Ensure(std::string* error);

  std::string CaFile() const;
  std::string CertificateFile() const;
  std::string KeyFile() const;

 private:
  std::string _folder;
};

}  // namespace tools
