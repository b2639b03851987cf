#include "framework/foundation/KeptFiles.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/Trace.h"

#include <cstdio>

namespace Plix {

bool KeepFileAside(const std::string& path, const std::string& suffix, std::string* keptAs)
{
    const int kMaxTries = 99;
    for (int n = 1; n <= kMaxTries; ++n) {
        const std::string name = path + suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (FileExists(name))
            continue;
        if (std::rename(path.c_str(), name.c_str()) != 0)
            return false;
        *keptAs = name;
        return true;
    }
    return false;
}

void ReportNewerFile(const std::string& what, const std::string& path, const std::string& keptAs,
                     const std::string& outcome)
{
    std::string line = "The " + what + " '" + path + "' is of a newer version";
    if (!keptAs.empty())
        line += "; it is kept as '" + keptAs + "'";
    line += "; " + outcome + ".";
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    PlixTrace(line.c_str());
}

} // namespace Plix
