// The item catalogue, an empty geometry table and the combiner's prototypes,
// set up once for a test program; tests change geometry records through
// Info() and get them back to defaults with ResetGeometry().
#pragma once

#include "framework/graphics/MemoryImage.h"
#include "game/items/CoordParser.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemCombiner.h"
#include "game/items/ItemInfo.h"
#include "game/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PlixTest {

class ItemEnv {
public:
    static ItemEnv& Get()
    {
        static ItemEnv env;
        return env;
    }

    Plix::ItemInfo& Info(int type) { return mParser.mItemInfo[type]; }

    // Every record back to its defaults with hot spots at the origin, as
    // after loading a file that names no type.
    void ResetGeometry()
    {
        mParser.Clear();
        for (Plix::ItemInfo& info : mParser.mItemInfo) {
            info.mHotX = 0;
            info.mHotY = 0;
        }
    }

    Plix::CoordParser mParser;

private:
    ItemEnv()
    {
        static bool once = [] {
            Plix::CommonInit();
            return true;
        }();
        (void)once;
        ResetGeometry();
        Plix::gItemInfo = mParser.mItemInfo;
        Plix::gCoordParser = &mParser;
        Plix::gItemCombiner.Init();
    }
};

// A software image of the given size whose pixels all have the given alpha,
// bound to a resource id for the test's life.
class BoundImage {
public:
    BoundImage(int resourceId, int width, int height, uint32_t alpha = 0xFF)
        : mId(resourceId), mImage(new Plix::MemoryImage())
    {
        mImage->Create(width, height);
        uint32_t* bits = mImage->GetBits();
        for (int i = 0; i < width * height; ++i)
            bits[i] = (alpha << 24) | 0x808080u;
        mImage->BitsChanged();
        mOld = *Plix::GetImageRefById(mId);
        *Plix::GetImageRefById(mId) = mImage.get();
    }
    ~BoundImage() { *Plix::GetImageRefById(mId) = mOld; }
    BoundImage(const BoundImage&) = delete;
    BoundImage& operator=(const BoundImage&) = delete;

    void SetAlpha(int x, int y, uint32_t alpha)
    {
        uint32_t* bits = mImage->GetBits();
        uint32_t& p = bits[y * mImage->mWidth + x];
        p = (p & 0x00FFFFFFu) | (alpha << 24);
        mImage->BitsChanged();
    }

    int mId;
    std::unique_ptr<Plix::MemoryImage> mImage;
    Plix::Image* mOld;
};

// The resource id of an item type's image.
inline int ImageIdOf(int type)
{
    return Plix::GetItemImageId(type);
}

} // namespace PlixTest
