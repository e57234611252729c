/*
 * Seals values with XChaCha20-Poly1305 under a 32-byte per-user key kept in a file. protect() and
 * unprotect() both go through loadKey(), which keeps the key in the object after the first good
 * read. Only protect() may create the key file. A value's name is sealed in as associated data, so
 * a value copied under another name fails to open.
 */
#include "sodium_protector.h"

#include "platform/posix/file_io.h"
#include "platform/posix/xdg_folders.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrik::platform::posix {

using platform::posix::FileDescriptor;

namespace {

// A protected value: this marker byte, the nonce, then the sealed text.
constexpr unsigned char kFormatMarker = 1;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// Creates every missing folder of `path` up to its last slash, private to the user.
bool MakeParentFolders(const std::string &path)
{
    // The search starts past index 0 so the root slash makes no empty name: for /a/b/k.key it
    // makes /a, then /a/b, and folders that already exist are accepted as they are.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

std::string DefaultKeyFilePath()
{
    return (XdgDataHome() / "Quorvane/Tavrik/secret.key").string();
}

SodiumProtector::SodiumProtector(std::string keyFilePath) : m_keyFilePath(std::move(keyFilePath))
{ }

SodiumProtector::~SodiumProtector()
{
    sodium_memzero(m_key.data(), m_key.size());
}

bool SodiumProtector::loadKey(bool createIfMissing)
{
    if (m_haveKey)
        return true;
    if (m_keyFilePath.empty() || m_keyFilePath.front() != '/' || sodium_init() < 0)
        return false;
    FileDescriptor file(::open(m_keyFilePath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno != ENOENT || !createIfMissing || !MakeParentFolders(m_keyFilePath))
            return false;
        // Written under a temporary name and linked into place, so that a second instance
        // never reads half a key; link() fails when another one won the race.
        std::array<unsigned char, kKeySize> fresh{};
        randombytes_buf(fresh.data(), fresh.size());
        // The process id keeps apart the temporary names of instances that race.
        const std::string temporary = m_keyFilePath + ".new" + std::to_string(::getpid());
        FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
        const bool written = out.get() >= 0 &&
            platform::posix::WriteAll(out.get(), reinterpret_cast<const char *>(fresh.data()), fresh.size()) &&
            ::fsync(out.get()) == 0;
        const bool linked = written && ::link(temporary.c_str(), m_keyFilePath.c_str()) == 0;
        // errno is saved before unlink(), which may overwrite it.
        const int linkError = errno;
        ::unlink(temporary.c_str());
        sodium_memzero(fresh.data(), fresh.size());
        // EEXIST means another instance linked its key first, and that key is then read in place
        // of this one.
        if (!written || (!linked && linkError != EEXIST))
            return false;
        // The key is read back from the file, so the key used is whichever one won, checked like
        // any other.
        return loadKey(false);
    }
    // Only a key that nobody else can read or replace is trusted.
    struct stat info { };
    // The key is refused unless it is a regular file of this user, has no group or other bits, and
    // is exactly kKeySize bytes long.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0 || info.st_size != static_cast<off_t>(kKeySize))
        return false;
    size_t got = 0;
    while (got < kKeySize) {
        const ssize_t n = ::read(file.get(), m_key.data() + got, kKeySize - got);
        // A read interrupted by a signal is retried, and getting 0 bytes before the end counts as
        // failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    m_haveKey = true;
    return true;
}

std::optional<std::string> SodiumProtector::protect(std::string_view valueName, std::string_view clear)
{
    if (!loadKey(true))
        return std::nullopt;
    // For 5 bytes of clear text the value is 1 marker + 24 nonce + 5 + 16 tag = 46 bytes.
    std::string sealed(1 + kNonceSize + clear.size() + kTagSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    out[0] = kFormatMarker;
    randombytes_buf(out + 1, kNonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + 1 + kNonceSize, &sealedSize,
        reinterpret_cast<const unsigned char *>(clear.data()), clear.size(),
        reinterpret_cast<const unsigned char *>(valueName.data()), valueName.size(), nullptr, out + 1, m_key.data());
    sealed.resize(1 + kNonceSize + static_cast<size_t>(sealedSize));
    return sealed;
}

std::optional<std::string> SodiumProtector::unprotect(std::string_view valueName, std::string_view data)
{
    // 41 bytes is the least a sealed value can be: marker, nonce and tag around empty text.
    // Anything shorter, or with another marker, is refused before the key is loaded.
    if (data.size() < 1 + kNonceSize + kTagSize || static_cast<unsigned char>(data[0]) != kFormatMarker ||
        !loadKey(false))
        return std::nullopt;
    const auto *in = reinterpret_cast<const unsigned char *>(data.data());
    std::string clear(data.size() - 1 - kNonceSize - kTagSize, '\0');
    unsigned long long clearSize = 0;
    // Decryption fails for a wrong key, altered bytes or a different valueName, and then nothing
    // is returned.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(clear.data()), &clearSize, nullptr,
            in + 1 + kNonceSize, data.size() - 1 - kNonceSize,
            reinterpret_cast<const unsigned char *>(valueName.data()), valueName.size(), in + 1, m_key.data()) != 0)
        return std::nullopt;
    clear.resize(static_cast<size_t>(clearSize));
    return clear;
}

} // namespace tavrik::platform::posix
