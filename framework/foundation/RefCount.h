// Intrusive reference counting: shared objects carry their own count and are
// held through SmartPtr. Every count change runs under the global interlocked
// mutex, so counts may change on the loading thread and the main thread.
#pragma once

#include "framework/foundation/Common.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Plix {

class RefCount {
public:
    RefCount() : mRefCount(0) {}
    RefCount(const RefCount&) : mRefCount(0) {}
    RefCount& operator=(const RefCount&) { return *this; }
    virtual ~RefCount() {}

    // Drops one reference; the object deletes itself when none is left.
    // Kept out of line: a count change is a locked call anyway, and inlined
    // into holders the compiler cannot follow the count and warns of uses
    // after a deletion that never happens.
    void Release() const;

    int32_t GetRefCount() const { return mRefCount; }

    // Smart pointers take references directly on the count.
    mutable int32_t mRefCount;
};

template <class T> class ConstSmartPtr {
public:
    ConstSmartPtr() : mPtr(nullptr) {}
    ConstSmartPtr(const T* p) : mPtr(const_cast<T*>(p)) { AddRef(mPtr); }
    ConstSmartPtr(const ConstSmartPtr& other) : mPtr(other.mPtr) { AddRef(mPtr); }
    ~ConstSmartPtr() { Drop(mPtr); }

    ConstSmartPtr& operator=(const T* p)
    {
        if (p == mPtr)
            return *this;
        T* old = mPtr;
        mPtr = const_cast<T*>(p);
        AddRef(mPtr);
        Drop(old);
        return *this;
    }
    ConstSmartPtr& operator=(const ConstSmartPtr& other) { return *this = other.mPtr; }

    const T* get() const { return mPtr; }
    const T* operator->() const { return mPtr; }
    const T& operator*() const { return *mPtr; }
    operator const T*() const { return mPtr; }
    bool operator==(const ConstSmartPtr& o) const { return mPtr == o.mPtr; }
    bool operator!=(const ConstSmartPtr& o) const { return mPtr != o.mPtr; }
    bool operator<(const ConstSmartPtr& o) const { return mPtr < o.mPtr; }

protected:
    static void AddRef(T* p)
    {
        if (p != nullptr)
            InterlockedIncrement(&static_cast<const RefCount*>(p)->mRefCount);
    }
    static void Drop(T* p)
    {
        if (p != nullptr)
            static_cast<const RefCount*>(p)->Release();
    }

    T* mPtr;
};

template <class T> class SmartPtr : public ConstSmartPtr<T> {
public:
    SmartPtr() {}
    SmartPtr(T* p) : ConstSmartPtr<T>(p) {}
    SmartPtr(const SmartPtr& other) : ConstSmartPtr<T>(other) {}

    SmartPtr& operator=(T* p)
    {
        ConstSmartPtr<T>::operator=(p);
        return *this;
    }
    SmartPtr& operator=(const SmartPtr& other)
    {
        ConstSmartPtr<T>::operator=(other.mPtr);
        return *this;
    }

    T* get() const { return this->mPtr; }
    T* operator->() const { return this->mPtr; }
    T& operator*() const { return *this->mPtr; }
    operator T*() const { return this->mPtr; }
};

// Lets an object without its own count (a software image) be shared.
template <class T> class RefCountWrap : public RefCount {
public:
    RefCountWrap(T* object, bool ownsObject) : mObject(object), mOwnsObject(ownsObject) {}
    ~RefCountWrap() override
    {
        if (mOwnsObject)
            delete mObject;
    }

    T* mObject;
    bool mOwnsObject;
};

template <class T> class SmartPtrWrap {
public:
    void Assign(T* object, bool owns)
    {
        if (mWrap.get() != nullptr && mWrap->mObject == object)
            return;
        if (object == nullptr)
            mWrap = nullptr;
        else
            mWrap = new RefCountWrap<T>(object, owns);
    }

    T* get() const { return mWrap.get() != nullptr ? mWrap->mObject : nullptr; }
    T* operator->() const { return get(); }

    SmartPtr<RefCountWrap<T>> mWrap;
};

// A vector used as an unordered set; erasing swaps the last element in.
template <class T> class VectorSet : public std::vector<T> {
public:
    VectorSet() {}
    VectorSet(const std::vector<T>& v) : std::vector<T>(v) {}

    bool Insert(const T& value)
    {
        if (Contains(value))
            return false;
        this->push_back(value);
        return true;
    }

    bool Erase(const T& value)
    {
        auto it = std::find(this->begin(), this->end(), value);
        if (it == this->end())
            return false;
        std::swap(*it, this->back());
        this->pop_back();
        return true;
    }

    bool Contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }
};

// Case-insensitive ordering and equality of narrow strings.
struct StringLessNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return stricmp(a.c_str(), b.c_str()) < 0; }
};

struct StrNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return stricmp(a.c_str(), b.c_str()) == 0; }
};

// Removes the trailing characters of s that occur in chars.
inline void inlineRTrim(std::string& s, const std::string& chars = " \t\r\n")
{
    size_t end = s.find_last_not_of(chars);
    s.erase(end == std::string::npos ? 0 : end + 1);
}

} // namespace Plix
