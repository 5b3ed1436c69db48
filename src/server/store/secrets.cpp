/*
 * Produces random secrets and hashes given ones, turning 32 bytes into hexadecimal text in both
 * cases. Each public function starts libsodium before it uses it, and throws if that fails.
 */
#include "server/store/secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace wl::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

// The static is set once per process, even when several threads arrive together. A failed start is
// remembered too, so every later call throws.
void StartSodium() {
    static const bool kStarted = sodium_init() >= 0;
    if (!kStarted) throw std::runtime_error("libsodium could not be started");
}

std::string Hex(const Bytes& bytes) {
    // Two digits for each byte and the closing zero that sodium_bin2hex writes: 2 * 32 + 1 = 65.
    char text[2 * sizeof bytes + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), bytes.size());
}

}  // namespace

std::string NewSecret() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashSecret(std::string_view secret) {
    StartSodium();
    Bytes hash;
    // With no key and no salt, equal secrets give equal hashes, so a stored hash can be found by
    // comparing.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return Hex(hash);
}

}  // namespace wl::server
