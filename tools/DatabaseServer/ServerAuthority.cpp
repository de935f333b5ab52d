/*
 * Makes the certificate files for TLS on the local machine: a self-signed authority and a server
 * certificate that it signs, both with EC P-256 keys. Ensure is the entry point; it leaves a
 * complete set of files alone and otherwise builds both certificates with NewCertificate, then
 * puts them in place with WritePem. Nothing is written until both certificates are signed. A
 * remade set has a new authority, so clients must load the new ca.pem.
 */
#include "DatabaseServer/ServerAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace tools {

namespace {

// Lets unique_ptr release OpenSSL objects through their own free functions, so early returns leak
// nothing.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// The value is in OpenSSL's configuration syntax, where a leading "critical," marks the extension
// as critical. Without an issuer the certificate stands as its own. X509_add_ext stores a copy, so
// the extension made here is freed.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer != nullptr ? issuer : cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (extension == nullptr) return false;
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
  return true;
}

// A certificate valid for a year; `issuer` null makes it self-signed.
Cert NewCertificate(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const char* commonName, bool authority,
                    long serial) {
  Cert cert(X509_new());
  X509* c = cert.get();
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  // Starts an hour in the past, so a clock running slightly behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 365L * 24 * 3600);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Pantrydash Development"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                             -1, 0);
  // Must equal the issuer's subject name, or clients cannot link the server certificate to its
  // authority.
  X509_set_issuer_name(c, issuer != nullptr ? X509_get_subject_name(issuer) : name);
  // Hashes the public key, so the key must be set before this. The server certificate's authority
  // key identifier is in turn taken from this extension of the issuer.
  bool ok = AddExtension(c, nullptr, NID_subject_key_identifier, "hash");
  if (authority) {
    ok = ok && AddExtension(c, issuer, NID_basic_constraints, "critical,CA:TRUE") &&
         AddExtension(c, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    // Clients check the address they connect to against the subject alternative names, so a server
    // reached under another name or address needs an entry there.
    ok = ok && AddExtension(c, issuer, NID_basic_constraints, "critical,CA:FALSE") &&
         AddExtension(c, issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
         AddExtension(c, issuer, NID_ext_key_usage, "serverAuth") &&
         AddExtension(c, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         AddExtension(c, issuer, NID_authority_key_identifier, "keyid:always");
  }
  // Signing comes last because the signature covers everything set above. It returns 0 on failure.
  if (!ok || X509_sign(c, issuerKey, EVP_sha256()) == 0) return nullptr;
  return cert;
}

// Writes the certificate if one is given, otherwise the key, so callers pass one and leave the
// other null. The key is stored without a passphrase.
bool WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  // Written under a temporary name, then moved into place, owner-only for the key.
  std::string temp = path + ".new";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return false;
  if (key != nullptr) ::chmod(temp.c_str(), 0600);
  bool ok = cert != nullptr ? PEM_write_X509(file, cert) == 1
                            : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // fclose stands first so that the file is closed even after a failed write; it also flushes, so
  // a full disk may show only here.
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

ServerAuthority::ServerAuthority(std::string folder) : _folder(std::move(folder)) {}

std::string ServerAuthority::CaFile() const {
  return engine::Paths::Combine(_folder, "ca.pem");
}
std::string ServerAuthority::CertificateFile() const {
  return engine::Paths::Combine(_folder, "server.pem");
}
std::string ServerAuthority::KeyFile() const {
  return engine::Paths::Combine(_folder, "server.key");
}

bool ServerAuthority::Ensure(std::string* error) {
  auto fail = [&](const char* reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  using engine::Files;
  // One missing file is enough to remake all three: without the authority's key, no new server
  // certificate could be signed to match the old ca.pem.
  if (Files::Exists(CaFile()) && Files::Exists(CertificateFile()) && Files::Exists(KeyFile())) return true;
  if (!Files::IsDirectory(_folder) && !Files::CreateDirectories(_folder))
    return fail("cannot create the folder");
  Key caKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  Key serverKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  if (!caKey || !serverKey) return fail("key generation failed");
  // The clock gives remade certificates new serials under the same authority name, and the
  // server's is one higher, for example 1000 and 1001, so that the pair differs.
  long serial = static_cast<long>(std::time(nullptr));
  Cert ca =
      NewCertificate(caKey.get(), nullptr, caKey.get(), "Pantrydash Development Authority", true, serial);
  Cert server =
      ca ? NewCertificate(serverKey.get(), ca.get(), caKey.get(), "127.0.0.1", false, serial + 1) : nullptr;
  if (!ca || !server) return fail("certificate signing failed");
  // The authority's key is not kept: a new authority is made whenever the
  // files go missing.
  if (!WritePem(KeyFile(), nullptr, serverKey.get()) || !WritePem(CertificateFile(), server.get(), nullptr) ||
      !WritePem(CaFile(), ca.get(), nullptr)) {
    return fail("the certificate files cannot be written");
  }
  return true;
}

}  // namespace tools
