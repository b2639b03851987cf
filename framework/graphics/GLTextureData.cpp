/*
 * Turns a software image into a grid of OpenGL textures and draws from it. CreateTextureDimensions
 * chooses the piece size and the size of each piece. CreateTextures generates any missing texture
 * names and uploads every piece, padding the unfilled edge of each. It also records the image's
 * size, flags and change counter, which CheckCreateTextures compares so it can skip needless
 * uploads. Blt and BltTransformed split a source rectangle into one quad per piece through
 * ForEachPiece and GetTexture, BltTriangles maps whole-image texture coordinates into piece units
 * and clips each triangle to every piece it spans, and ReadPixels reverses the upload.
 */
#include "framework/graphics/GLTextureData.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "framework/foundation/Matrix.h"
#include "framework/graphics/GL3DInterface.h"
#include "framework/graphics/GLVertex.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/TriVertex.h"

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif
#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace Plix {

namespace {

// 0xAARRGGBB words become R, G, B, A bytes in memory (little-endian) and back.
void SwapRedBlue(uint32_t* pixels, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        // Keeps alpha and green and exchanges the low and high colour bytes, so 0x11223344 becomes
        // 0x11443322; applying it twice restores the word, which is why the same function serves
        // both the upload and ReadPixels.
        pixels[i] = (p & 0xFF00FF00) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
    }
}

// Where a point lands: through the matrix, then offset.
void Place(const PlixMatrix3& matrix, float lx, float ly, float x, float y, float& outX, float& outY)
{
    PlixVector2 p = matrix * PlixVector2(lx, ly);
    outX = p.x + x;
    outY = p.y + y;
}

} // namespace

GLTextureData::~GLTextureData()
{
    ReleaseTextures();
}

void GLTextureData::CreateTextureDimensions(MemoryImage* image)
{
    // Negative sizes count as 0, which makes the grid below come out with no columns or rows.
    const int width = image->mWidth > 0 ? image->mWidth : 0;
    const int height = image->mHeight > 0 ? image->mHeight : 0;
    const int flags = image->mTextureFlags;
    const bool pow2 = mTextureSizeMustBePow2;

    int pieceWidth = width;
    int pieceHeight = height;
    // The whole image size goes in and comes back as the size of an interior piece, under the
    // power-of-two rule and the image's flags; the edge calls below pass true instead.
    GetBestTextureDimensions(pieceWidth, pieceHeight, false, pow2, flags);
    // Limits of 0 would leave nothing to step the grid by.
    pieceWidth = std::max(1, pieceWidth);
    pieceHeight = std::max(1, pieceHeight);

    int rightWidth = pieceWidth, rightHeight = pieceHeight;
    // The last column is sized from the remainder only when the width does not divide evenly; e.g.
    // width 600 with 256-texel pieces leaves 88 texels as the right column's starting width, while
    // its height starts from the full piece height.
    if (width % pieceWidth != 0) {
        rightWidth = width % pieceWidth;
        GetBestTextureDimensions(rightWidth, rightHeight, true, pow2, flags);
    }
    int bottomWidth = pieceWidth, bottomHeight = pieceHeight;
    if (height % pieceHeight != 0) {
        bottomHeight = height % pieceHeight;
        GetBestTextureDimensions(bottomWidth, bottomHeight, true, pow2, flags);
    }
    // The corner takes the right column's width and the bottom row's height, each already adjusted
    // above, and adjusts them once more as an edge piece.
    int cornerWidth = rightWidth, cornerHeight = bottomHeight;
    GetBestTextureDimensions(cornerWidth, cornerHeight, true, pow2, flags);

    mTexPieceWidth = pieceWidth;
    mTexPieceHeight = pieceHeight;
    // Ceiling division: an image 600 wide with 256-texel pieces gives 3 columns.
    mTexVecWidth = (width + pieceWidth - 1) / pieceWidth;
    mTexVecHeight = (height + pieceHeight - 1) / pieceHeight;
    // How many full piece widths the image spans, e.g. 600 / 256 = 2.34; BltTriangles multiplies
    // whole-image fractions by this to get piece-grid coordinates, and a value of at most 1 sends
    // it down its single-piece path.
    mMaxTotalU = static_cast<float>(width) / static_cast<float>(pieceWidth);
    mMaxTotalV = static_cast<float>(height) / static_cast<float>(pieceHeight);

    // Every piece starts without a texture name, so the next CreateTextures generates one for
    // each.
    mTextures.assign(static_cast<size_t>(mTexVecWidth) * static_cast<size_t>(mTexVecHeight), GLTextureDataPiece());
    for (int row = 0; row < mTexVecHeight; ++row) {
        for (int col = 0; col < mTexVecWidth; ++col) {
            GLTextureDataPiece& piece = mTextures[col + row * mTexVecWidth];
            const bool lastCol = col == mTexVecWidth - 1;
            const bool lastRow = row == mTexVecHeight - 1;
            if (lastCol && lastRow) {
                piece.mWidth = cornerWidth;
                piece.mHeight = cornerHeight;
            } else if (lastCol) {
                piece.mWidth = rightWidth;
                piece.mHeight = rightHeight;
            } else if (lastRow) {
                piece.mWidth = bottomWidth;
                piece.mHeight = bottomHeight;
            } else {
                piece.mWidth = pieceWidth;
                piece.mHeight = pieceHeight;
            }
        }
    }
}

void GLTextureData::FillPieceBuffer(MemoryImage* image, int left, int top, int visibleWidth, int visibleHeight,
                                    int pieceWidth, int pieceHeight, std::vector<uint32_t>& buffer)
{
    // Zeroed first, so texels past the image stay 0 apart from the one repeated column and row.
    buffer.assign(static_cast<size_t>(pieceWidth) * static_cast<size_t>(pieceHeight), 0);
    // A palettized image is expanded through its colour table; otherwise the image's 32-bit bits
    // are copied, and with neither source the piece stays all zeros.
    const bool palette = image->mColorTable && image->mColorIndices;
    const uint32_t* bits = palette ? nullptr : image->GetBits();
    if (!palette && !bits)
        return;
    const size_t imageWidth = static_cast<size_t>(image->mWidth);
    for (int y = 0; y < visibleHeight; ++y) {
        uint32_t* dest = &buffer[static_cast<size_t>(y) * pieceWidth];
        // Offset of this row's first visible texel in the row-major image, using the image's full
        // width as the stride.
        const size_t from = static_cast<size_t>(top + y) * imageWidth + static_cast<size_t>(left);
        if (palette) {
            for (int x = 0; x < visibleWidth; ++x)
                dest[x] = image->mColorTable[image->mColorIndices[from + x]];
        } else {
            std::copy(bits + from, bits + from + visibleWidth, dest);
        }
        // The last texel once more, so that filtering at the image's edge
        // does not reach into the unfilled part.
        if (visibleWidth < pieceWidth)
            dest[visibleWidth] = dest[visibleWidth - 1];
    }
    // The last filled row is copied once into the row below, including its repeated texel when
    // there is room, for the same filtering reason.
    if (visibleHeight < pieceHeight) {
        const uint32_t* last = &buffer[static_cast<size_t>(visibleHeight - 1) * pieceWidth];
        uint32_t* next = &buffer[static_cast<size_t>(visibleHeight) * pieceWidth];
        std::copy(last, last + std::min(visibleWidth + 1, pieceWidth), next);
    }
}

void GLTextureData::CreateTextures(MemoryImage* image)
{
    image->DeleteSWBuffers();
    image->CommitBits();

    // The grid is rebuilt only when the size or texture flags changed or there are no pieces;
    // otherwise the existing texture names are kept and only their contents are uploaded again.
    if (image->mWidth != mWidth || image->mHeight != mHeight || mTextures.empty() ||
        image->mTextureFlags != mImageFlags) {
        ReleaseTextures();
        mImageFlags = image->mTextureFlags;
        CreateTextureDimensions(image);
    }

    const int width = image->mWidth;
    const int height = image->mHeight;
    // With the BGRA format, 0xAARRGGBB words are already in the byte order it reads; without it
    // the buffer is swapped to R, G, B, A before the upload.
    const GLenum format = gHasBGRExtension ? GL_BGRA_EXT : GL_RGBA;
    const GLint wrap = gHasEdgeClampExtension ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    std::vector<uint32_t> buffer;
    for (int row = 0; row < mTexVecHeight; ++row) {
        for (int col = 0; col < mTexVecWidth; ++col) {
            GLTextureDataPiece& piece = mTextures[col + row * mTexVecWidth];
            // A texture name is generated once per piece and kept across re-uploads; mTexMemSize
            // adds 4 bytes per texel, e.g. 262144 for a 256 x 256 piece.
            if (piece.mTexture == 0) {
                GLuint name = 0;
                glGenTextures(1, &name);
                piece.mTexture = name;
                piece.mLinearFilter = false;
                mTexMemSize += piece.mWidth * piece.mHeight * 4;
            }
            // Binds the piece, so that the upload and the parameter calls below act on it.
            SetGLTexture(piece.mTexture);

            const int left = col * mTexPieceWidth;
            const int top = row * mTexPieceHeight;
            // Pieces in the last column or row can reach past the image, so only the part inside
            // it is filled; a piece with nothing inside gets no upload but still has its
            // parameters set.
            const int visibleWidth = std::min(piece.mWidth, width - left);
            const int visibleHeight = std::min(piece.mHeight, height - top);
            if (visibleWidth > 0 && visibleHeight > 0) {
                FillPieceBuffer(image, left, top, visibleWidth, visibleHeight, piece.mWidth, piece.mHeight, buffer);
                if (!gHasBGRExtension)
                    SwapRedBlue(buffer.data(), buffer.size());
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, piece.mWidth, piece.mHeight, 0, format, GL_UNSIGNED_BYTE,
                             buffer.data());
            }

            // New pieces get nearest filtering because mLinearFilter is cleared when their name is
            // generated; whatever the field holds is applied again on every upload.
            const GLint filter = piece.mLinearFilter ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
    }

    mWidth = width;
    mHeight = height;
    // Recording the change counter lets CheckCreateTextures skip later calls until the image's
    // bits change again.
    mBitsChangedCount = image->mBitsChangedCount;
    mCreated = 1;
}

void GLTextureData::CheckCreateTextures(MemoryImage* image)
{
    // The pieces count as current only when all four values match; any difference, or an empty
    // grid, goes through CreateTextures.
    if (!mTextures.empty() && image->mWidth == mWidth && image->mHeight == mHeight &&
        image->mBitsChangedCount == mBitsChangedCount && image->mTextureFlags == mImageFlags)
        return;
    CreateTextures(image);
}

void GLTextureData::ReleaseTextures()
{
    for (GLTextureDataPiece& piece : mTextures)
        DeleteGLTexture(piece.mTexture);
    mTextures.clear();
    // The memory tally and the created flag return to zero with the grid, so a later
    // CreateTextures counts from scratch.
    mTexMemSize = 0;
    mCreated = 0;
}

GLTextureDataPiece& GLTextureData::GetTexture(int x, int y, int& width, int& height, float& uLeft, float& vTop,
                                              float& uRight, float& vBottom)
{
    // The piece is found by integer division and the offset inside it by remainder; e.g. with
    // 256-texel pieces, x = 300 gives column 1 at offset 44.
    const int col = x / mTexPieceWidth;
    const int row = y / mTexPieceHeight;
    GLTextureDataPiece& piece = mTextures[col + row * mTexVecWidth];
    const int left = x % mTexPieceWidth;
    const int top = y % mTexPieceHeight;
    // Clamped to the piece's own size: asking for 500 texels from offset 44 of a 256-wide piece
    // yields width 212 and u running from 44/256 to 1.
    const int right = std::min(left + width, piece.mWidth);
    const int bottom = std::min(top + height, piece.mHeight);
    width = right - left;
    height = bottom - top;
    uLeft = static_cast<float>(left) / static_cast<float>(piece.mWidth);
    vTop = static_cast<float>(top) / static_cast<float>(piece.mHeight);
    uRight = static_cast<float>(right) / static_cast<float>(piece.mWidth);
    vBottom = static_cast<float>(bottom) / static_cast<float>(piece.mHeight);
    return piece;
}

namespace {

// The part of src that lies inside a width x height image; false when none.
bool ClipToImage(const TRect<int>& src, int width, int height, TRect<int>& inside)
{
    // A source rectangle that is empty or has negative size draws nothing.
    if (src.mWidth <= 0 || src.mHeight <= 0)
        return false;
    inside = src.Intersection(TRect<int>(0, 0, width, height));
    return inside.mWidth > 0 && inside.mHeight > 0;
}

} // namespace

template <class Fn> void GLTextureData::ForEachPiece(const TRect<int>& part, Fn fn)
{
    const int right = part.mX + part.mWidth;
    const int bottom = part.mY + part.mHeight;
    for (int srcY = part.mY; srcY < bottom;) {
        int rowHeight = bottom - srcY;
        for (int srcX = part.mX; srcX < right;) {
            int width = right - srcX;
            int height = bottom - srcY;
            float u1, v1, u2, v2;
            // GetTexture narrows width and height to what this piece holds, so srcX advances
            // exactly to the next piece boundary.
            GLTextureDataPiece& piece = GetTexture(srcX, srcY, width, height, u1, v1, u2, v2);
            // A piece that yields nothing would stop the loop from advancing, so the whole walk
            // ends there.
            if (width <= 0 || height <= 0)
                return;
            fn(piece, static_cast<float>(srcX - part.mX), static_cast<float>(srcY - part.mY), static_cast<float>(width),
               static_cast<float>(height), u1, v1, u2, v2);
            srcX += width;
            // The next row starts below the height that the last piece in this row returned.
            rowHeight = height;
        }
        srcY += rowHeight;
    }
}

void GLTextureData::Blt(float x, float y, const TRect<int>& src, const Color& color)
{
    TRect<int> part;
    // Nothing is drawn without pieces or when the source rectangle lies wholly outside the image.
    if (mTextures.empty() || !ClipToImage(src, mWidth, mHeight, part))
        return;
    SetGLColor(color);
    // Shifts the destination by whatever clipping cut off the source's top-left; e.g. src.mX = -10
    // clipped to 0 draws the first texel at x + 10.
    const float left = x + static_cast<float>(part.mX - src.mX);
    const float top = y + static_cast<float>(part.mY - src.mY);
    ForEachPiece(part, [&](GLTextureDataPiece& piece, float dx, float dy, float width, float height, float u1, float v1,
                           float u2, float v2) {
        SetGLTextureData(piece);
        const float x1 = left + dx, y1 = top + dy;
        const float x2 = x1 + width, y2 = y1 + height;
        // One quad per piece, with corners in the order top-left, top-right, bottom-right,
        // bottom-left and matching texture coordinates.
        glBegin(GL_QUADS);
        glTexCoord2f(u1, v1);
        glVertex2f(x1, y1);
        glTexCoord2f(u2, v1);
        glVertex2f(x2, y1);
        glTexCoord2f(u2, v2);
        glVertex2f(x2, y2);
        glTexCoord2f(u1, v2);
        glVertex2f(x1, y2);
        glEnd();
    });
}

void GLTextureData::BltTransformed(const PlixMatrix3& matrix, const TRect<int>& src, const Color& color,
                                   const TRect<int>* clip, float x, float y, bool center)
{
    TRect<int> part;
    if (mTextures.empty() || !ClipToImage(src, mWidth, mHeight, part))
        return;
    SetGLColor(color);
    // The packed form is carried on each vertex of the clipped path; the direct quad uses the
    // colour set just above.
    const uint32_t packed = PackGLColor(color);
    // With center, the local origin is the source's middle, e.g. a 100 x 50 source starts at (-50,
    // -25), plus any amount clipped off its top-left.
    const float left = (center ? -static_cast<float>(src.mWidth) / 2.0f : 0.0f) + static_cast<float>(part.mX - src.mX);
    const float top = (center ? -static_cast<float>(src.mHeight) / 2.0f : 0.0f) + static_cast<float>(part.mY - src.mY);
    ForEachPiece(part, [&](GLTextureDataPiece& piece, float dx, float dy, float width, float height, float u1, float v1,
                           float u2, float v2) {
        const float lx1 = left + dx, ly1 = top + dy;
        const float lx2 = lx1 + width, ly2 = ly1 + height;
        float px[4], py[4];
        // Each corner goes through the matrix first and is then offset by (x, y), in the same
        // corner order as the quad in Blt.
        Place(matrix, lx1, ly1, x, y, px[0], py[0]);
        Place(matrix, lx2, ly1, x, y, px[1], py[1]);
        Place(matrix, lx2, ly2, x, y, px[2], py[2]);
        Place(matrix, lx1, ly2, x, y, px[3], py[3]);
        const float us[4] = {u1, u2, u2, u1};
        const float vs[4] = {v1, v1, v2, v2};

        bool inside = true;
        if (clip) {
            const float clipLeft = static_cast<float>(clip->mX), clipTop = static_cast<float>(clip->mY);
            const float clipRight = static_cast<float>(clip->mX + clip->mWidth);
            const float clipBottom = static_cast<float>(clip->mY + clip->mHeight);
            // The piece is drawn directly only when all four transformed corners lie within the
            // clip rectangle, edges included.
            for (int i = 0; i < 4 && inside; ++i)
                inside = px[i] >= clipLeft && px[i] <= clipRight && py[i] >= clipTop && py[i] <= clipBottom;
        }
        // Bound before the branch, so the direct quad and DrawPolyClipped both run with this
        // piece's texture bound.
        SetGLTextureData(piece);
        if (inside) {
            glBegin(GL_QUADS);
            for (int i = 0; i < 4; ++i) {
                glTexCoord2f(us[i], vs[i]);
                glVertex2f(px[i], py[i]);
            }
            glEnd();
            return;
        }
        // Otherwise the four corners, with their texture coordinates and the packed colour, go to
        // DrawPolyClipped together with the clip rectangle.
        VertexList list;
        for (int i = 0; i < 4; ++i)
            list.push_back(GLVertex(px[i], py[i], us[i], vs[i], packed));
        DrawPolyClipped(clip, list);
    });
}

void GLTextureData::BltTriangles(const TriVertex (*triangles)[3], int count, uint32_t color, float tx, float ty)
{
    if (!triangles || count <= 0 || mTextures.empty())
        return;

    // When the grid is at most one piece across and down, every triangle is drawn in one batch
    // from the first piece, with coordinates scaled by mMaxTotalU and mMaxTotalV and no clipping.
    if (mMaxTotalU <= 1.0f && mMaxTotalV <= 1.0f) {
        SetGLTextureData(mTextures[0]);
        glBegin(GL_TRIANGLES);
        for (int t = 0; t < count; ++t) {
            for (int i = 0; i < 3; ++i) {
                const TriVertex& v = triangles[t][i];
                SetGLColor(v.color != 0 ? v.color : color);
                glTexCoord2f(v.u * mMaxTotalU, v.v * mMaxTotalV);
                glVertex2f(v.x + tx, v.y + ty);
            }
        }
        glEnd();
        return;
    }

    VertexList poly;
    for (int t = 0; t < count; ++t) {
        GLVertex corner[3];
        float minU = 0, maxU = 0, minV = 0, maxV = 0;
        bool finite = true;
        for (int i = 0; i < 3; ++i) {
            const TriVertex& v = triangles[t][i];
            corner[i] =
                GLVertex(v.x + tx, v.y + ty, v.u * mMaxTotalU, v.v * mMaxTotalV, v.color != 0 ? v.color : color);
            // A triangle with any non-finite texture coordinate is skipped, since its range of
            // pieces below could not be computed.
            finite = finite && std::isfinite(corner[i].u) && std::isfinite(corner[i].v);
            minU = i == 0 ? corner[i].u : std::min(minU, corner[i].u);
            maxU = i == 0 ? corner[i].u : std::max(maxU, corner[i].u);
            minV = i == 0 ? corner[i].v : std::min(minV, corner[i].v);
            maxV = i == 0 ? corner[i].v : std::max(maxV, corner[i].v);
        }
        if (!finite)
            continue;
        // The range of pieces that the triangle's texture bounds touch, clamped to the grid; e.g.
        // u from 1.2 to 2.6 visits columns 1 and 2.
        const int colStart = static_cast<int>(std::max(0.0f, std::floor(minU)));
        const int colEnd = static_cast<int>(std::min(static_cast<float>(mTexVecWidth), std::ceil(maxU)));
        const int rowStart = static_cast<int>(std::max(0.0f, std::floor(minV)));
        const int rowEnd = static_cast<int>(std::min(static_cast<float>(mTexVecHeight), std::ceil(maxV)));
        for (int row = rowStart; row < rowEnd; ++row) {
            for (int col = colStart; col < colEnd; ++col) {
                GLTextureDataPiece& piece = mTextures[col + row * mTexVecWidth];
                // Coordinates relative to this piece, in units of its own
                // size (an edge piece may be smaller than a full one).
                const float scaleU = col == mTexVecWidth - 1
                                         ? static_cast<float>(mTexPieceWidth) / static_cast<float>(piece.mWidth)
                                         : 1.0f;
                const float scaleV = row == mTexVecHeight - 1
                                         ? static_cast<float>(mTexPieceHeight) / static_cast<float>(piece.mHeight)
                                         : 1.0f;
                poly.clear();
                for (int i = 0; i < 3; ++i) {
                    GLVertex v = corner[i];
                    // Shifts the coordinate into the piece's own 0..1 square: with 256-texel
                    // pieces and a 128-texel last piece, u = 2.25 in column 2 becomes (2.25 - 2) x
                    // 2 = 0.5.
                    v.u = (v.u - static_cast<float>(col)) * scaleU;
                    v.v = (v.v - static_cast<float>(row)) * scaleV;
                    poly.push_back(v);
                }
                // Keeps only the part inside this piece; fewer than three vertices means the
                // triangle misses the piece or only touches its edge.
                ClipPolyToUnitSquare(poly);
                if (poly.size() <= 2)
                    continue;
                SetGLTextureData(piece);
                // Clipping a triangle against the square leaves a convex polygon, so a fan from
                // its first vertex draws it.
                glBegin(GL_TRIANGLE_FAN);
                for (int i = 0; i < poly.size(); ++i) {
                    // Per-vertex colours, with clipping interpolating new ones where it cut an
                    // edge.
                    SetGLColor(poly[i].color);
                    glTexCoord2f(poly[i].u, poly[i].v);
                    glVertex2f(poly[i].x, poly[i].y);
                }
                glEnd();
            }
        }
    }
}

bool GLTextureData::ReadPixels(uint32_t* dest, int width, int height)
{
    // Only a grid built for exactly this size is read; in every other case nothing is written to
    // dest.
    if (!dest || mTextures.empty() || width != mWidth || height != mHeight)
        return false;
    const GLenum format = gHasBGRExtension ? GL_BGRA_EXT : GL_RGBA;
    std::vector<uint32_t> buffer;
    // Rows of 4-byte texels are always 4-aligned, so the tightly packed piece buffer matches what
    // GL writes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (int row = 0; row < mTexVecHeight; ++row) {
        for (int col = 0; col < mTexVecWidth; ++col) {
            GLTextureDataPiece& piece = mTextures[col + row * mTexVecWidth];
            const int left = col * mTexPieceWidth;
            const int top = row * mTexPieceHeight;
            const int visibleWidth = std::min(piece.mWidth, width - left);
            const int visibleHeight = std::min(piece.mHeight, height - top);
            // Pieces with no texture or no image content are left out, and dest keeps whatever it
            // held there.
            if (visibleWidth <= 0 || visibleHeight <= 0 || piece.mTexture == 0)
                continue;
            buffer.assign(static_cast<size_t>(piece.mWidth) * static_cast<size_t>(piece.mHeight), 0);
            SetGLTexture(piece.mTexture);
            // The whole piece comes back, padding included; only the part inside the image is
            // copied out below.
            glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, buffer.data());
            if (!gHasBGRExtension)
                SwapRedBlue(buffer.data(), buffer.size());
            for (int y = 0; y < visibleHeight; ++y) {
                const uint32_t* from = &buffer[static_cast<size_t>(y) * piece.mWidth];
                // Each visible row lands at its place in the image, with dest's row stride equal
                // to width.
                std::copy(from, from + visibleWidth,
                          dest + static_cast<size_t>(top + y) * static_cast<size_t>(width) + left);
            }
        }
    }
    return true;
}

} // namespace Plix
