#include "framework/foundation/Registry.h"

#include "framework/foundation/Common.h"
#include "framework/foundation/FoundationServices.h"
#include "framework/foundation/Trace.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace Plix {

SmartPtr<FRegKey> gRegRoot;
std::string gRegFilePath;

namespace {

// Holds the registry mutex for one scope.
class RegLock {
public:
    RegLock() { SDL_mutexP(GetRegCrit()); }
    ~RegLock() { SDL_mutexV(GetRegCrit()); }
    RegLock(const RegLock&) = delete;
    RegLock& operator=(const RegLock&) = delete;
};


// True when the keys reachable from `root` form no cycle and no path longer
// than kRegMaxKeyDepth. A loaded file may share keys through reference ids;
// a key that contains itself would never be freed, and a long chain of keys
// would exhaust the stack when the tree is written or freed, or be written
// as a file that does not load.
bool IsSoundTree(FRegKey* root)
{
    struct Frame {
        FRegKey* key;
        FRegKey::KeyMap::iterator next;
        int height;
    };
    enum { kInProgress = 1, kDone = 2 };
    std::unordered_map<const FRegKey*, int> state;
    std::unordered_map<const FRegKey*, int> height;
    std::vector<Frame> stack;

    state[root] = kInProgress;
    stack.push_back(Frame{root, root->mSubKeys.begin(), 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.key->mSubKeys.end()) {
            // The key's height (its longest path down) is final now.
            int done = top.height;
            if (done > kRegMaxKeyDepth)
                return false;
            const FRegKey* key = top.key;
            state[key] = kDone;
            height[key] = done;
            stack.pop_back();
            if (!stack.empty())
                stack.back().height = std::max(stack.back().height, done + 1);
            continue;
        }
        FRegKey* child = top.next->second.get();
        ++top.next;
        if (child == nullptr)
            continue;
        auto found = state.find(child);
        if (found != state.end()) {
            if (found->second == kInProgress)
                return false;
            top.height = std::max(top.height, height[child] + 1);
            continue;
        }
        if ((int)stack.size() > kRegMaxKeyDepth)
            return false;
        state[child] = kInProgress;
        stack.push_back(Frame{child, child->mSubKeys.begin(), 0});
    }
    return true;
}

// Empties every key read from a stream, so that no cycle keeps objects alive
// once the stream lets them go.
void UnlinkReadKeys(DataSync& sync, FRegKey* root)
{
    for (SmartPtr<RefCount>& object : sync.mReadObjects) {
        FRegKey* key = dynamic_cast<FRegKey*>(object.get());
        if (key != nullptr) {
            key->mSubKeys.clear();
            key->mValues.clear();
        }
    }
    root->mSubKeys.clear();
    root->mValues.clear();
}

// True when every name fits the file's 16-bit lengths and the path is not
// deeper than a file can hold.
bool NamesFit(const std::string& keyPath, const std::string& valueName)
{
    if (valueName.size() > kRegMaxBytes)
        return false;
    size_t start = 0;
    for (int depth = 1; depth <= kRegMaxKeyDepth; ++depth) {
        size_t sep = keyPath.find('\\', start);
        size_t end = sep == std::string::npos ? keyPath.size() : sep;
        if (end - start > kRegMaxBytes)
            return false;
        if (sep == std::string::npos)
            return true;
        start = sep + 1;
    }
    return false;
}

} // namespace

// ---- FRegVal ----------------------------------------------------------------

FRegVal::FRegVal() : mType(REGTYPE_NONE), mNumber(0) {}

bool FRegVal::GetVal(uint32_t* type, uint8_t* data, uint32_t* len) const
{
    if (type != nullptr)
        *type = mType;
    if (mType == REGTYPE_NONE)
        return false;

    uint32_t size = 0;
    if (mType == REGTYPE_STRING)
        size = (uint32_t)mData.size() + 1;
    else if (mType == REGTYPE_BINARY)
        size = (uint32_t)mData.size();
    else if (mType == REGTYPE_NUMBER)
        size = 4;
    uint32_t capacity = len != nullptr ? *len : 0;
    if (len != nullptr)
        *len = size;
    if (data == nullptr)
        return true;

    uint32_t count = std::min(size, capacity);
    if (mType == REGTYPE_NUMBER) {
        std::memcpy(data, &mNumber, count);
    } else if (mType == REGTYPE_STRING || mType == REGTYPE_BINARY) {
        // A string is copied with its terminating zero.
        uint32_t bytes = std::min(count, (uint32_t)mData.size());
        std::memcpy(data, mData.data(), bytes);
        if (count > bytes)
            data[bytes] = 0;
    }
    return count == size;
}

bool FRegVal::SetVal(uint32_t type, const uint8_t* data, uint32_t len)
{
    if (data == nullptr && len > 0)
        return false;
    if (type == REGTYPE_NUMBER) {
        if (len != 4)
            return false;
        std::memcpy(&mNumber, data, 4);
        mData.clear();
    } else if (type == REGTYPE_STRING || type == REGTYPE_BINARY) {
        // The file's 16-bit length cannot describe a longer value.
        if (len > kRegMaxBytes)
            return false;
        mNumber = 0;
        mData.assign((const char*)data, len);
    } else {
        return false;
    }
    mType = type;
    return true;
}

void FRegVal::SyncState(DataSync& sync)
{
    if (sync.IsReading()) {
        mNumber = 0;
        mData.clear();
    }
    sync.SyncByte(mType);
    if (mType == REGTYPE_NUMBER)
        sync.SyncLong(mNumber);
    else if (mType == REGTYPE_STRING || mType == REGTYPE_BINARY)
        sync.SyncString(mData);
}

// ---- FRegKey ----------------------------------------------------------------

FRegKey* FRegKey::GetKeyNoPath(const std::string& name, bool create)
{
    auto it = mSubKeys.find(name);
    if (it != mSubKeys.end() && it->second.get() != nullptr)
        return it->second.get();
    if (!create)
        return nullptr;
    if (it == mSubKeys.end())
        it = mSubKeys.insert(KeyMap::value_type(name, SmartPtr<FRegKey>())).first;
    it->second = new FRegKey();
    return it->second.get();
}

FRegKey* FRegKey::GetKey(const std::string& path, bool create)
{
    FRegKey* key = this;
    size_t start = 0;
    for (;;) {
        size_t sep = path.find('\\', start);
        key = key->GetKeyNoPath(path.substr(start, sep == std::string::npos ? std::string::npos : sep - start), create);
        if (key == nullptr || sep == std::string::npos)
            return key;
        start = sep + 1;
    }
}

bool FRegKey::EraseKey(const std::string& path)
{
    FRegKey* parent = this;
    std::string last = path;
    size_t sep = path.rfind('\\');
    if (sep != std::string::npos) {
        parent = GetKey(path.substr(0, sep), false);
        last = path.substr(sep + 1);
    }
    return parent != nullptr && parent->mSubKeys.erase(last) > 0;
}

bool FRegKey::GetVal(const std::string& name, uint32_t* type, uint8_t* data, uint32_t* len) const
{
    auto it = mValues.find(name);
    if (it == mValues.end() || it->second.get() == nullptr)
        return false;
    return it->second->GetVal(type, data, len);
}

bool FRegKey::SetVal(const std::string& name, uint32_t type, const uint8_t* data, uint32_t len)
{
    SmartPtr<FRegVal>& value = mValues[name];
    if (value.get() == nullptr)
        value = new FRegVal();
    return value->SetVal(type, data, len);
}

bool FRegKey::EraseVal(const std::string& name)
{
    return mValues.erase(name) > 0;
}

void FRegKey::GetSubKeys(std::vector<std::string>* names) const
{
    for (const auto& entry : mSubKeys) {
        if (entry.second.get() != nullptr)
            names->push_back(entry.first);
    }
}

void FRegKey::SyncState(DataSync& sync)
{
    if (sync.IsReading()) {
        mSubKeys.clear();
        mValues.clear();
    }
    bool hasSubKeys = !mSubKeys.empty();
    bool hasValues = !mValues.empty();
    sync.SyncBoolBit(hasSubKeys);
    sync.SyncBoolBit(hasValues);
    sync.EndBit();
    if (hasSubKeys)
        DataSync_SyncSTLMapImpl(mSubKeys, sync, DataSyncFunc_SyncString(), DataSyncFunc_SyncSmartPtr<FRegKey>());
    if (hasValues)
        DataSync_SyncSTLMapImpl(mValues, sync, DataSyncFunc_SyncString(), DataSyncFunc_SyncSmartPtr<FRegVal>());
}

// ---- File services ----------------------------------------------------------

// ---- Module operations ------------------------------------------------------

::SDL_mutex* GetRegCrit()
{
    static ::SDL_mutex* crit = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { crit = SDL_CreateMutex(); });
    return crit;
}

namespace {

// RegSyncState with the mutex already held.
void SyncRegistry(DataSync& sync)
{
    if (gRegRoot.get() == nullptr)
        gRegRoot = new FRegKey();
    sync.SyncVersion(1); // the version is not consulted
    gRegRoot->SyncState(sync);
}

// True when the tree just read writes back as exactly the file's bytes (the
// version aside, which is not consulted). Anything else is damage the reader
// passed over: flag bits the format keeps zero, bytes after the root record,
// a key flagged as holding subkeys or values that holds none, names out of
// order or equal but for case. Such a file is treated like a truncated one.
bool WritesBackAs(const std::vector<uint8_t>& bytes)
{
    DataSync sync;
    sync.OpenWriter((int)bytes.size());
    SyncRegistry(sync);
    const uint8_t* data = sync.mWriter->mData.get();
    const size_t len = (size_t)sync.mWriter->mDataLen;
    const size_t kVersionBytes = 4;
    return len == bytes.size() && len >= kVersionBytes &&
           std::memcmp(data + kVersionBytes, bytes.data() + kVersionBytes, len - kVersionBytes) == 0;
}

} // namespace

void RegSyncState(DataSync& sync)
{
    RegLock lock;
    SyncRegistry(sync);
}

void RegistryFileOpen(const std::string& path)
{
    RegLock lock;
    if (gRegRoot.get() != nullptr)
        return;
    gRegRoot = new FRegKey();
    gRegFilePath = path;

    std::vector<uint8_t> bytes;
    if (!GetFoundationServices().ReadRegistryFile(path, &bytes) || bytes.empty())
        return;

    // A damaged file is dropped whole: the registry starts empty and the file
    // is rewritten at the next close.
    DataSync sync;
    sync.OpenReader((const char*)bytes.data(), (int)bytes.size());
    bool sound = false;
    try {
        SyncRegistry(sync);
        sound = IsSoundTree(gRegRoot.get()) && WritesBackAs(bytes);
    } catch (const UvoException&) {}
    if (!sound) {
        UnlinkReadKeys(sync, gRegRoot.get());
        gRegRoot = new FRegKey();
        std::string keptAs;
        if (!GetFoundationServices().KeepDamagedRegistryFile(path, &keptAs))
            keptAs.clear();
        ReportDamagedFile("settings file", path, keptAs, "starting with default settings");
    }
}

bool RegistryFileClose()
{
    RegLock lock;
    if (gRegRoot.get() == nullptr)
        return false;
    DataSync sync;
    sync.OpenWriter(1024);
    SyncRegistry(sync);
    std::string error;
    if (GetFoundationServices().WriteRegistryFile(gRegFilePath, sync.mWriter->mData.get(),
                                                  (size_t)sync.mWriter->mDataLen, &error))
        return true;
    ReportWriteFailure(gRegFilePath, error);
    return false;
}

bool PlixRegistryRead(const std::string& keyPath, const std::string& valueName, uint32_t* type, uint8_t* data,
                      uint32_t* len, bool)
{
    RegLock lock;
    if (gRegRoot.get() == nullptr)
        return false;
    FRegKey* key = gRegRoot->GetKey(keyPath, false);
    return key != nullptr && key->GetVal(valueName, type, data, len);
}

bool PlixRegistryWrite(const std::string& keyPath, const std::string& valueName, uint32_t type, const uint8_t* data,
                       uint32_t len, bool)
{
    RegLock lock;
    if (gRegRoot.get() == nullptr || !NamesFit(keyPath, valueName))
        return false;
    return gRegRoot->GetKey(keyPath, true)->SetVal(valueName, type, data, len);
}

bool PlixRegistryEraseVal(const std::string& keyPath, const std::string& valueName, bool)
{
    RegLock lock;
    if (gRegRoot.get() == nullptr)
        return false;
    FRegKey* key = gRegRoot->GetKey(keyPath, false);
    return key != nullptr && key->EraseVal(valueName);
}

bool PlixRegistryEraseKey(const std::string& keyPath, bool)
{
    RegLock lock;
    return gRegRoot.get() != nullptr && gRegRoot->EraseKey(keyPath);
}

bool PlixRegistryGetSubKeys(const std::string& keyPath, std::vector<std::string>* names, bool)
{
    RegLock lock;
    names->clear();
    if (gRegRoot.get() == nullptr)
        return false;
    FRegKey* key = gRegRoot->GetKey(keyPath, false);
    if (key == nullptr)
        return false;
    key->GetSubKeys(names);
    return true;
}

// ---- Accessor paths ---------------------------------------------------------

namespace {

std::string RegistryBasePath(const std::string& regKey)
{
    return RemoveTrailingSlash("SOFTWARE\\" + regKey);
}

} // namespace

void GetRegistryValuePath(const std::string& regKey, const std::string& name, std::string* keyPath,
                          std::string* valueName)
{
    *keyPath = RegistryBasePath(regKey);
    size_t sep = name.rfind('\\');
    if (sep == std::string::npos) {
        *valueName = name;
        return;
    }
    *keyPath += "\\" + name.substr(0, sep);
    *valueName = name.substr(sep + 1);
}

std::string GetRegistryKeyPath(const std::string& regKey, const std::string& name)
{
    return RegistryBasePath(regKey) + "\\" + name;
}

} // namespace Plix
