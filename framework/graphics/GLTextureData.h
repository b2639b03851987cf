// The OpenGL textures of one software image: the image cut into a grid of
// pieces, each one texture, uploaded again when the image changes, and drawn
// across piece boundaries as plain quads, through a matrix or as triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/TextureData.h"

namespace Plix {

class MemoryImage;
class PlixMatrix3;
struct TriVertex;

struct GLTextureDataPiece {
    unsigned int mTexture = 0; // the GL texture name; 0 = none yet
    int mWidth = 0;            // size in texels
    int mHeight = 0;
    bool mLinearFilter = false; // the filter last set on the texture
};

class GLTextureData : public TextureData {
public:
    // Row-major: index = column + row x mTexVecWidth.
    std::vector<GLTextureDataPiece> mTextures;

public:
    GLTextureData() {}
    // Deletes every texture.
    ~GLTextureData() override;

    // Chooses the piece size, the grid and the size of each piece for the image.
    void CreateTextureDimensions(MemoryImage* image);
    // Makes (when the size or flags changed) and uploads every piece.
    void CreateTextures(MemoryImage* image);
    // Uploads again unless the pieces exist for the image's current size,
    // change counter and texture flags.
    void CheckCreateTextures(MemoryImage* image);
    // Deletes every texture (unbinding the bound one first) and empties the grid.
    void ReleaseTextures();

    // The piece holding image point (x, y); width and height are narrowed to
    // what that piece holds from there, and the texture coordinates of that
    // part are given.
    GLTextureDataPiece& GetTexture(int x, int y, int& width, int& height, float& uLeft, float& vTop, float& uRight,
                                   float& vBottom);

    // Draws the source rectangle at (x, y), piece by piece.
    void Blt(float x, float y, const TRect<int>& src, const Color& color);
    // Draws the source rectangle through the matrix, then offset by (x, y);
    // with center the rectangle's centre is at the origin. Parts not wholly
    // inside the clip rectangle are clipped to it.
    void BltTransformed(const PlixMatrix3& matrix, const TRect<int>& src, const Color& color, const TRect<int>* clip,
                        float x, float y, bool center);
    // Draws textured triangles (u, v as fractions of the whole image),
    // offset by (tx, ty); a vertex colour of 0 takes the packed colour given.
    void BltTriangles(const TriVertex (*triangles)[3], int count, uint32_t color, float tx, float ty);

    // Reads the uploaded textures back into width x height ARGB pixels (the
    // size the pieces were made for); false when there are no pieces.
    bool ReadPixels(uint32_t* dest, int width, int height);

private:
    // Walks the part of the image (inside its bounds) row by row and piece by
    // piece: fn(piece, dx, dy, width, height, uLeft, vTop, uRight, vBottom)
    // for each rectangle that one piece holds, (dx, dy) relative to the part.
    template <class Fn> void ForEachPiece(const TRect<int>& part, Fn fn);
    // Fills a piece-sized buffer from the image, repeating the last column and
    // row once into the padding.
    static void FillPieceBuffer(MemoryImage* image, int left, int top, int visibleWidth, int visibleHeight,
                                int pieceWidth, int pieceHeight, std::vector<uint32_t>& buffer);
};

} // namespace Plix
