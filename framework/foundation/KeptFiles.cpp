/*
 * Moves files aside under the first free numbered name, gives the suffix for each reason, and
 * picks the name shown to the player, which during playback is derived without touching the disk.
 */
#include "framework/foundation/KeptFiles.h"

#include "framework/foundation/Common.h"

#include <cstdio>

namespace Plix {

bool KeepFileAside(const std::string& path, const std::string& suffix, std::string* keptAs)
{
    const int kMaxTries = 99;
    for (int n = 1; n <= kMaxTries; ++n) {
        // Try 1 is "<path><suffix>" and later tries add "-n", so "a.reg" with ".damaged" goes to
        // "a.reg.damaged", then "a.reg.damaged-2".
        const std::string name = path + suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (FileExists(name))
            continue;
        // A failed rename stops at once rather than trying the next name.
        if (std::rename(path.c_str(), name.c_str()) != 0)
            return false;
        *keptAs = name;
        return true;
    }
    return false;
}

const char* KeptFileSuffix(KeptBecause why)
{
    switch (why) {
    case KeptBecause::NEWER: return ".newer";
    case KeptBecause::OLDER: return ".old";
    case KeptBecause::DAMAGED: break;
    }
    return ".damaged";
}

std::string KeptFileShownName(const std::string& path, const char* suffix, const std::string& keptAs,
                              bool playingBack)
{
    if (playingBack)
        return path + suffix;
    return keptAs.empty() ? path : keptAs;
}

} // namespace Plix
