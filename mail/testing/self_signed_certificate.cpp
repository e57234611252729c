/*
 * Writes a throwaway TLS certificate and key for test servers. A fresh P-256 key signs its own
 * X.509 v3 certificate with common name localhost, the caller's subject alternative names and
 * CA:TRUE. It is valid from an hour ago to a day ahead, and both objects are written as PEM files.
 * unique_ptr deleters free the OpenSSL objects and close the files on every return path.
 */
#include "self_signed_certificate.h"

#include <cstdio>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tavrik::mail::testing {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509 *certificate) const { X509_free(certificate); }
};
struct FileClose {
    void operator()(FILE *file) const { (void)std::fclose(file); }
};

bool addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both subject and issuer of its own extensions.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr)
        return false;
    const int added = X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the temporary extension is freed either way.
    X509_EXTENSION_free(extension);
    return added == 1;
}

} // namespace

bool WriteSelfSignedCertificate(
    const std::string &certificatePath, const std::string &keyPath, const std::string &names)
{
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    if (!key || !certificate)
        return false;
    // Version 2 is the zero-based encoding of X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24L * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME *name = X509_get_subject_name(certificate.get());
    const auto *commonName = reinterpret_cast<const unsigned char *>("localhost");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // Issuer equals subject, so the certificate is self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // names is passed as given, for example "DNS:mail.example.org"; CA:TRUE lets the certificate
    // file act as its own trust anchor.
    if (!addExtension(certificate.get(), NID_subject_alt_name, names.c_str()) ||
        !addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        return false;

    const std::unique_ptr<FILE, FileClose> certificateFile(std::fopen(certificatePath.c_str(), "w"));
    const std::unique_ptr<FILE, FileClose> keyFile(std::fopen(keyPath.c_str(), "w"));
    // The key is written unencrypted; any failure returns false, possibly after one file was
    // already created.
    return certificateFile && keyFile && PEM_write_X509(certificateFile.get(), certificate.get()) == 1 &&
        PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

} // namespace tavrik::mail::testing
