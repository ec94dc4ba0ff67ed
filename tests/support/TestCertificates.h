/*
 * Builds a CA and a CA-signed server certificate in memory with OpenSSL, then writes them and the
 * server's key as PEM files for a TLS server and its client to load. MakeTestCertificates drives
 * the helpers in a fixed order: make a key, fill in an unsigned certificate, add its extensions,
 * sign it, write it. The CA comes first because the server certificate takes its issuer name, key
 * identifier and signature from it. Failures seen by Check surface as a std::runtime_error.
 */
#pragma once

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A private CA and a server certificate it signed, as PEM files, made fresh for a test.
struct TestCertificates {
    std::string caFile;    // the CA certificate: what a client trusts
    std::string certFile;  // the server certificate
    std::string keyFile;   // the server's private key
};

namespace certificate_detail {

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free_all>>;

[[noreturn]] inline void Fail(const std::string& what) {
    char reason[256] = "unknown";
    // ERR_get_error takes the oldest entry off this thread's error queue and gives 0 when the
    // queue is empty, in which case the reason stays "unknown".
    if (const unsigned long code = ERR_get_error())
        ERR_error_string_n(code, reason, sizeof(reason));
    throw std::runtime_error("test certificates: " + what + ": " + reason);
}

inline void Check(bool ok, const char* what) {
    if (!ok)
        Fail(what);
}

inline KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

inline bool IsIpAddress(const std::string& name) {
    unsigned char buffer[sizeof(in6_addr)];
    return inet_pton(AF_INET, name.c_str(), buffer) == 1 || inet_pton(AF_INET6, name.c_str(), buffer) == 1;
}

// OpenSSL builds the extension from its text form. The context lets a value refer to certificates:
// "hash" is computed from the public key of cert, and "keyid" is read from issuer, so both must be
// filled in before the call. X509_add_ext stores a copy, so the local extension is still ours to
// free.
inline void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    Check(extension && X509_add_ext(cert, extension.get(), -1) == 1, "certificate extension");
}

// Unsigned yet; issuer == nullptr names itself as issuer (a self-signed CA).
inline CertPtr MakeCertificate(const std::string& commonName, long serial, EVP_PKEY* key, X509* issuer) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    X509_set_version(cert.get(), 2);  // v3, needed for the extensions
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago so clock skew between steps cannot make it "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    // This name still belongs to cert, so entries added to it change the certificate directly and
    // it must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Zentrapix tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // The name is copied, so for a self-signed certificate both entries have to be in place by
    // now.
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

// X509_sign returns the signature size, or 0 on failure. The signature covers the extensions, so
// anything added afterwards would make it invalid.
inline void Sign(X509* cert, EVP_PKEY* key) {
    Check(X509_sign(cert, key, EVP_sha256()) > 0, "signing");
}

inline BioPtr OpenForWriting(const std::string& path) {
    BioPtr bio(BIO_new_file(path.c_str(), "w"));
    Check(bio != nullptr, "cannot write PEM file");
    return bio;
}

inline void WriteCertificate(const std::string& path, X509* cert) {
    // The temporary BIO lives until the end of this statement, so the file is closed before the
    // function returns.
    Check(PEM_write_bio_X509(OpenForWriting(path).get(), cert) == 1, "writing certificate");
}

// With no cipher and no passphrase the key is written unencrypted, so a server can load it
// unattended.
inline void WriteKey(const std::string& path, EVP_PKEY* key) {
    Check(
        PEM_write_bio_PrivateKey(OpenForWriting(path).get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "writing key");
}

}  // namespace certificate_detail

// Writes ca.pem, server.pem and server.key into `dir`: a fresh CA and a server certificate it signed
// for `hostNames` (IP addresses and DNS names, checked by clients against the address they dial).
inline TestCertificates MakeTestCertificates(const std::filesystem::path& dir,
                                             const std::vector<std::string>& hostNames = {"127.0.0.1",
                                                                                          "localhost"}) {
    using namespace certificate_detail;
    KeyPtr caKey = MakeKey();
    CertPtr ca = MakeCertificate("Zentrapix Test CA", 1, caKey.get(), nullptr);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Sign(ca.get(), caKey.get());

    std::string altNames;
    for (const std::string& host : hostNames)
        altNames += (altNames.empty() ? "" : ",") + std::string(IsIpAddress(host) ? "IP:" : "DNS:") + host;
    KeyPtr serverKey = MakeKey();
    // Serial 2, since serials must differ among certificates of one issuer and the CA, its own
    // issuer, has 1.
    CertPtr server =
        MakeCertificate(hostNames.empty() ? "server" : hostNames.front(), 2, serverKey.get(), ca.get());
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    if (!altNames.empty())
        AddExtension(server.get(), ca.get(), NID_subject_alt_name, altNames);
    Sign(server.get(), caKey.get());

    std::filesystem::create_directories(dir);
    TestCertificates files{(dir / "ca.pem").string(), (dir / "server.pem").string(),
                           (dir / "server.key").string()};
    WriteCertificate(files.caFile, ca.get());
    WriteCertificate(files.certFile, server.get());
    WriteKey(files.keyFile, serverKey.get());
    return files;
}

}  // namespace testing_support
