// Files the program cannot use but must not lose (a damaged file, or one
// written by a newer version of the program or by an older one it no longer
// reads): moved aside under a new name in their folder, so that no later
// write replaces them (Trace.h reports them).
#pragma once

#include <string>

namespace Plix {

// Moves the file to "<path><suffix>", or "-2", "-3", ... up to "-99" after
// that when such a file exists already: a file kept before is never
// replaced. The name used goes to *keptAs; false when the file could not be
// renamed or every name is taken (the file then stays where it is).
bool KeepFileAside(const std::string& path, const std::string& suffix, std::string* keptAs);

// Why a file is kept aside.
enum class KeptBecause { DAMAGED, NEWER, OLDER };

// The suffix a file is kept under: ".damaged" for one that could not be
// read, ".newer" for one of a newer version, ".old" for one of an older
// version than the oldest read.
const char* KeptFileSuffix(KeptBecause why);

// The name to tell the player a file is kept under: keptAs, or its own name
// when it could not be moved (keptAs empty). While a demo plays back nothing
// is moved: the name the recorded run gave it, path + suffix, as a rule.
std::string KeptFileShownName(const std::string& path, const char* suffix, const std::string& keptAs,
                              bool playingBack);

} // namespace Plix
