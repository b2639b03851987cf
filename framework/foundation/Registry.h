// The emulated registry: one in-memory tree of keys shaped after the classic desktop
// registry (keys addressed by backslash-separated paths, named values of the
// types string, binary and 32-bit number), loaded from "registry.bin" in the
// settings folder at start and written back in full at the end.
//
// registry.bin is a data-sync stream: the version (a long, 1), then the root
// key's record. A key record is one bit byte (bit 0: has subkeys, bit 1: has
// values), then, as flagged, the subkey map and the value map (long count,
// then per entry in case-insensitive name order the name as a string and a
// shared-object reference, -1 followed by the record). A value record is the
// type as a byte, then a long for a number or a string for string and binary
// data. An empty registry is the five bytes 01 00 00 00 00.
//
// Names are compared without regard to case; a key or value keeps the
// spelling it was first written with. Every module operation runs under one
// mutex (GetRegCrit), since the loading thread and the main thread both reach
// the settings.
#pragma once

#include "framework/foundation/DataSync.h"
#include "framework/foundation/RefCount.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_mutex;

namespace Plix {

// Value types: the classic registry type numbers.
const uint32_t REGTYPE_NONE = 0;
const uint32_t REGTYPE_STRING = 1;
const uint32_t REGTYPE_BINARY = 3;
const uint32_t REGTYPE_NUMBER = 4;

// The longest string or binary value, key name or value name the file can hold
// (a 16-bit length).
const size_t kRegMaxBytes = 0xFFFF;

// One named value.
class FRegVal : public RefCount {
public:
    uint32_t mType;    // REGTYPE_*
    uint32_t mNumber;  // a number's value
    std::string mData; // a string's (without terminating zero) or binary bytes

public:
    FRegVal();

    // Stores the type (when asked) and the size in *len (a string counts its
    // terminating zero). With `data`, copies at most the capacity given in
    // *len on entry; false when that was too small, or for a type-0 value.
    bool GetVal(uint32_t* type, uint8_t* data, uint32_t* len) const;
    // A number needs exactly 4 bytes; strings and binary data take any length
    // up to kRegMaxBytes. Other types and refused lengths change nothing.
    bool SetVal(uint32_t type, const uint8_t* data, uint32_t len);
    void SyncState(DataSync& sync);
};

// One key.
class FRegKey : public RefCount {
public:
    typedef std::map<std::string, SmartPtr<FRegKey>, StringLessNoCase> KeyMap;
    typedef std::map<std::string, SmartPtr<FRegVal>, StringLessNoCase> ValueMap;

    KeyMap mSubKeys;
    ValueMap mValues;

public:
    // Walks a backslash-separated path; with `create` missing keys are made,
    // without it a missing key gives null.
    FRegKey* GetKey(const std::string& path, bool create);
    FRegKey* GetKeyNoPath(const std::string& name, bool create);
    // Removes the last key of the path with its subtree; true when it existed.
    bool EraseKey(const std::string& path);
    bool GetVal(const std::string& name, uint32_t* type, uint8_t* data, uint32_t* len) const;
    // Creates the value entry (type 0) before storing, so a refused store
    // leaves an entry of type 0.
    bool SetVal(const std::string& name, uint32_t type, const uint8_t* data, uint32_t len);
    bool EraseVal(const std::string& name);
    // Appends the names of the subkeys in name order.
    void GetSubKeys(std::vector<std::string>* names) const;
    void SyncState(DataSync& sync);
};

// The registry reaches its file through the application's FoundationServices.

// The deepest a key may lie below the root: its values are read one level
// deeper still, within the data-sync reader's nesting limit. A loaded tree
// with a longer path starts empty; a write to a deeper path is refused.
const int kRegMaxKeyDepth = DataSync::kMaxReadDepth - 1;

// A file larger than this is taken for damaged.
const size_t kRegMaxFileBytes = 64 * 1024 * 1024;

// Module state: the root (null until the file is opened) and the file's path.
extern SmartPtr<FRegKey> gRegRoot;
extern std::string gRegFilePath;
// The mutex of every module operation (an SDL mutex, created on first use).
::SDL_mutex* GetRegCrit();

// Creates the root when none exists yet and loads the file into it. A
// missing or empty file leaves the registry empty, and so does a damaged one
// (truncated, cyclic, too deeply nested, or anything else that does not write
// back as the same bytes, the version aside): that file is kept aside under a
// new name (KeepDamagedRegistryFile) and the fact is reported once on
// standard error and in the trace. Does nothing while a root exists.
void RegistryFileOpen(const std::string& path);
// Writes the whole tree to the remembered path; the tree stays in memory.
// False when there is no root or the file could not be written (the old
// file is then left as it was, and the failure is reported with its reason
// on standard error and in the trace).
bool RegistryFileClose();
// The file's contents: the version, then the root key.
void RegSyncState(DataSync& sync);

// The trailing flag of these operations is accepted and not used. All of them
// answer false while there is no root.
bool PlixRegistryRead(const std::string& keyPath, const std::string& valueName, uint32_t* type, uint8_t* data,
                      uint32_t* len, bool flag = false);
// Finds or creates the key path and stores the value; false when the store
// was refused (a name or value too long, a path deeper than kRegMaxKeyDepth,
// a wrong length or an unknown type).
bool PlixRegistryWrite(const std::string& keyPath, const std::string& valueName, uint32_t type, const uint8_t* data,
                       uint32_t len, bool flag = false);
bool PlixRegistryEraseVal(const std::string& keyPath, const std::string& valueName, bool flag = false);
bool PlixRegistryEraseKey(const std::string& keyPath, bool flag = false);
// Clears `names`, then fills it with the key's subkey names in name order.
bool PlixRegistryGetSubKeys(const std::string& keyPath, std::vector<std::string>* names, bool flag = false);

// Paths of the application's registry accessors, under "SOFTWARE\" and the
// application's key (a trailing slash or backslash removed). A value name is
// split at its last backslash: the part before it names a subkey.
void GetRegistryValuePath(const std::string& regKey, const std::string& name, std::string* keyPath,
                          std::string* valueName);
// The key named by `name` under the application's key.
std::string GetRegistryKeyPath(const std::string& regKey, const std::string& name);

} // namespace Plix
