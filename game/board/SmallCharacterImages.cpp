/*
 * Completes a small-character strip resource by appending rows drawn from individual customer
 * pictures, then swaps the new image in for the old resource. CustomerFigure supplies each row's
 * source: the picture's first cel, or for the dog-bag customer a composed image with the dog drawn
 * on top.
 */
#include "game/board/SmallCharacterImages.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/board/CustomerAnim.h"
#include "game/resources/Resources.h"

#include <memory>

namespace Plix {

namespace {

constexpr int kMicroStripId = 335;
constexpr int kSmallStripId = 336;
constexpr int kFirstCustomerImageId = 311;
constexpr int kDogBagImageId = 331;
constexpr int kDogImageId = 333;

// The first cel of a customer picture (its rectangle into `cel`); the dog-bag's
// with its dog drawn over it, made into `composed`, whose whole is that cel.
Image* CustomerFigure(int imageId, Image* image, std::unique_ptr<MemoryImage>& composed, TRect<int>& cel)
{
    cel = TRect<int>(0, 0, image->GetCelWidth(), image->GetCelHeight());
    if (imageId != kDogBagImageId)
        return image;
    // The composed image lives in the caller's unique_ptr, so the returned pointer stays valid
    // only while that pointer is kept.
    composed.reset(new MemoryImage());
    composed->Create(cel.mWidth, cel.mHeight);
    composed->Clear();
    Graphics g(composed.get());
    g.DrawImage(image, 0, 0, cel);
    CustomerAnim dog(kDogImageId);
    dog.DrawNormalFrame(&g, 0, 0);
    return composed.get();
}

} // namespace

void MakeSmallCharacterImages(ResourceManager* manager, int id)
{
    Image* strip = GetImageById(id);
    if (strip == nullptr || strip->mNumRows > kSmallCharacterRows - 1)
        return;
    const int rowHeight = strip->GetCelHeight();
    const int width = strip->mWidth;
    if (rowHeight <= 0 || width <= 0)
        return;

    std::unique_ptr<MemoryImage> made(new MemoryImage());
    made->Create(width, rowHeight * kSmallCharacterRows);
    made->Clear();
    made->mNumRows = kSmallCharacterRows;
    made->mNumCols = 1;
    Graphics g(made.get());
    g.DrawImage(strip, 0, 0);
    for (int row = strip->mNumRows; row < kSmallCharacterRows; ++row) {
        const int imageId = kFirstCustomerImageId + row;
        Image* image = GetImageById(imageId);
        // A missing picture leaves its row blank, and the zero-height check keeps the width
        // division below defined.
        if (image == nullptr || image->GetCelHeight() <= 0)
            continue;
        std::unique_ptr<MemoryImage> composed;
        TRect<int> cel;
        Image* figure = CustomerFigure(imageId, image, composed, cel);
        // Scales to the row height keeping the aspect: a 60 by 80 cel in a 40-pixel row is drawn
        // 30 wide, starting at (width - 30) / 2.
        const int drawWidth = rowHeight * cel.mWidth / cel.mHeight;
        const TRect<int> dest((width - drawWidth) / 2, row * rowHeight, drawWidth, rowHeight);
        g.DrawImage(figure, dest, cel);
    }
    // The resource manager receives ownership of the new image.
    ReplaceImageById(manager, id, made.release());
}

void MakeSmallCharacterImages(ResourceManager* manager)
{
    MakeSmallCharacterImages(manager, kMicroStripId);
    MakeSmallCharacterImages(manager, kSmallStripId);
}

} // namespace Plix
