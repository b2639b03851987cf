// The MD5 module as the framework uses it: only the keyed digest HMAC-MD5.
// It is a thin layer over the system's mbedtls library.
#pragma once

namespace Plix {

// Computes HMAC-MD5 of `input` (`ilen` bytes) with the key `key` (`keylen`
// bytes) into the 16 bytes of `output`. Negative lengths count as 0.
void md5_hmac(const unsigned char* key, int keylen, const unsigned char* input, int ilen, unsigned char output[16]);

} // namespace Plix
