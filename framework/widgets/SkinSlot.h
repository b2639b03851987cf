// One image or font of a dialog skin: the pointer and whether the skin owns
// it. Storing a new object deletes the old one when it was owned.
#pragma once

namespace Plix {

template <class T> class SkinSlot {
public:
    SkinSlot() = default;
    ~SkinSlot() { Set(nullptr, false); }
    SkinSlot(const SkinSlot&) = delete;
    SkinSlot& operator=(const SkinSlot&) = delete;

    void Set(T* object, bool owned)
    {
        if (mOwned && mObject != object)
            delete mObject;
        mObject = object;
        mOwned = owned;
    }
    T* Get() const { return mObject; }
    operator T*() const { return mObject; }
    T* operator->() const { return mObject; }

    T* mObject = nullptr;
    bool mOwned = false;
};

} // namespace Plix
