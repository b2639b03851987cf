#include "framework/foundation/Md5.h"

#include <mbedtls/md.h>

#include <cstring>

namespace Plix {

void md5_hmac(const unsigned char* key, int keylen, const unsigned char* input, int ilen, unsigned char output[16])
{
    static const unsigned char kNothing = 0;
    const mbedtls_md_info_t* info = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    if (keylen <= 0 || key == nullptr) {
        key = &kNothing;
        keylen = 0;
    }
    if (ilen <= 0 || input == nullptr) {
        input = &kNothing;
        ilen = 0;
    }
    // Only an unknown digest or an out-of-memory can fail here; the output is
    // then all zeros rather than left undefined.
    if (info == nullptr || mbedtls_md_hmac(info, key, (size_t)keylen, input, (size_t)ilen, output) != 0)
        std::memset(output, 0, 16);
}

} // namespace Plix
