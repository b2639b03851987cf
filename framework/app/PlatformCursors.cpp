// The mouse cursors of the SDL platform: 32 x 32 monochrome pictures with
// their hot spots. Each picture is drawn in text, one string per row from
// the top: 'X' black, '.' white, ' ' transparent; it is placed at an origin
// inside the 32 x 32 square and turned into SDL's image and mask bits.
#include <SDL.h>

#include <cstring>

#include "framework/app/PlatformSDL.h"

namespace Plix {

namespace {

// 19 rows, the widest 12 columns; at origin (10,10) the picture covers columns 10 to 21 and rows
// 10 to 28. Its hot spot (10,10) falls on the first character of the first row, an 'X'.
const char* const ArrowCursorData[] = {"X",           "XX",           "X.X",        "X..X",      "X...X",
                                       "X....X",      "X.....X",      "X......X",   "X.......X", "X........X",
                                       "X.........X", "X......XXXXX", "X...X..X",   "X..XX..X",  "X.X  X..X",
                                       "XX   X..X",   "X     X..X",   "      X..X", "       XX", nullptr};

// 19 rows up to 16 columns; origin (5,10) puts them in columns 5 to 20 and rows 10 to 28. The hot
// spot (10,10) is text row 0, column 5, the 'X' after five spaces.
const char* const HandCursorData[] = {"     XX",          "    X..X",         "    X..X",         "    X..X",
                                      "    X..X",         "    X..XXX",       "    X..X..XXX",    "    X..X..X..XX",
                                      " XX X..X..X..X.X", "X..XX........X.X", "X...X..........X", " X.............X",
                                      "  X............X", "  X...........X",  "   X..........X",  "   X..........X",
                                      "    X........X",   "    X........X",   "    XXXXXXXXXX",   nullptr};

// 12 rows up to 15 columns, at origin (8,8): columns 8 to 22, rows 8 to 19. The hot spot (15,10)
// is text row 2, column 7, a '.' pixel.
const char* const DraggingCursorData[] = {"   XX XX XX",
                                          "  X..X..X..XX",
                                          "  X..X..X..X.X",
                                          " XXX........X.X",
                                          "X..X..........X",
                                          "X.............X",
                                          " X............X",
                                          "  X...........X",
                                          "   X.........X",
                                          "    X........X",
                                          "    X........X",
                                          "    XXXXXXXXXX",
                                          nullptr};

// 17 rows 9 columns wide at origin (6,2), so columns 6 to 14 and rows 2 to 18; the hot spot
// (10,10) is text row 8, column 4, the 'X' of the middle stroke.
const char* const IBeamCursorData[] = {".... ....", ".XXX.XXX.", "....X....", "   .X.",    "   .X.",    "   .X.",
                                       "   .X.",    "   .X.",    "   .X.",    "   .X.",    "   .X.",    "   .X.",
                                       "   .X.",    "   .X.",    "....X....", ".XXX.XXX.", ".... ....", nullptr};

// An empty string still counts as a row: it draws nothing but moves every later row down by one,
// so with origin (0,0) this picture starts at square row 2.
const char* const NoCursorData[] = {"",
                                    "",
                                    "       .......",
                                    "     ...XXXXX...",
                                    "    ..XXXXXXXXX..",
                                    "   ..XXXX...XXXX..",
                                    "   .XXXX.. ...XXX.",
                                    "  ..XXXXX..  ..XX..",
                                    "  .XXX.XXX..  .XXX.",
                                    "  .XX...XXX.. ..XX.",
                                    "  .XX. ..XXX.. .XX.",
                                    "  .XX.. ..XXX...XX.",
                                    "  .XXX.  ..XXX.XXX.",
                                    "  ..XX..  ..XXXXX..",
                                    "   .XXX... ..XXXX.",
                                    "   ..XXXX...XXXX..",
                                    "    ..XXXXXXXXX..",
                                    "     ...XXXXX...",
                                    "       .......",
                                    nullptr};

// Pictures with origin (0,0) are placed only by their leading spaces and empty rows; a row longer
// than kCursorSize columns, or a row past the last square row, is cut off rather than wrapped.
const char* const SizeAllCursorData[] = {"",
                                         "         ...",
                                         "        ..X..",
                                         "       ..XXX..",
                                         "      ..XXXXX..",
                                         "     ..XXXXXXX..",
                                         "    ..XXXXXXXXX..",
                                         "   ..XX...X...XX..",
                                         "  ..XXX. .X. .XXX..",
                                         " ..XXXX...X...XXXX..",
                                         " .XXXXXXXXXXXXXXXXX.",
                                         " ..XXXX...X...XXXX..",
                                         "  ..XXX. .X. .XXX..",
                                         "   ..XX...X...XX..",
                                         "    ..XXXXXXXXX..",
                                         "     ..XXXXXXX..",
                                         "      ..XXXXX..",
                                         "       ..XXX..",
                                         "        ..X..",
                                         "         ...",
                                         nullptr};

const char* const SizeNESWCursorData[] = {"",
                                          "",
                                          "",
                                          "",
                                          "         ........",
                                          "         .XXXXXX.",
                                          "         ..XXXXX.",
                                          "          ..XXXX.",
                                          "         ..XXXXX.",
                                          "    ... ..XXX.XX.",
                                          "    .X...XXX...X.",
                                          "    .XX.XXX.. ...",
                                          "    .XXXXX..",
                                          "    .XXXX..",
                                          "    .XXXXX..",
                                          "    .XXXXXX.",
                                          "    ........",
                                          nullptr};

// 21 rows, the widest 16 columns, at origin (0,0): square rows 0 to 20.
const char* const SizeNSCursorData[] = {"         ...",     "        ..X..",
                                        "       ..XXX..",   "      ..XXXXX..",
                                        "     ..XXXXXXX..", "     .XXXXXXXXX.",
                                        "     .....X.....", "         .X.",
                                        "         .X.",     "         .X.",
                                        "         .X.",     "         .X.",
                                        "         .X.",     "         .X.",
                                        "     .....X.....", "     .XXXXXXXXX.",
                                        "     ..XXXXXXX..", "      ..XXXXX..",
                                        "       ..XXX..",   "        ..X..",
                                        "         ...",     nullptr};

const char* const SizeNWSECursorData[] = {"",
                                          "",
                                          "",
                                          "",
                                          "    ........",
                                          "    .XXXXXX.",
                                          "    .XXXXX..",
                                          "    .XXXX..",
                                          "    .XXXXX..",
                                          "    .XX.XXX.. ...",
                                          "    .X...XXX...X.",
                                          "    ... ..XXX.XX.",
                                          "         ..XXXXX.",
                                          "          ..XXXX.",
                                          "         ..XXXXX.",
                                          "         .XXXXXX.",
                                          "         ........",
                                          nullptr};

const char* const SizeWECursorData[] = {"",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "    ...       ...",
                                        "   ..X.       .X..",
                                        "  ..XX.       .XX..",
                                        " ..XXX.       .XXX..",
                                        "..XXXX.........XXXX..",
                                        ".XXXXXXXXXXXXXXXXXXX.",
                                        "..XXXX.........XXXX..",
                                        " ..XXX.       .XXX..",
                                        "  ..XX.       .XX..",
                                        "   ..X.       .X..",
                                        "    ...       ...",
                                        nullptr};

// 21 rows up to 18 columns at origin (0,0), inside the square with room to spare.
const char* const WaitCursorData[] = {"   ...............", "   .XXXXXXXXXXXXX.",
                                      "   .X...........X.", "   ..X.........X..",
                                      "    ..XXXXXXXXX..",  "     ..XXXXXXX..",
                                      "      .XXXXXXX.",    "      ..XXXXX..",
                                      "       ..XXX..",     "        .XXX.",
                                      "        .X.X.",      "        .X.X.",
                                      "       ..X.X..",     "      ..X...X..",
                                      "      .X.....X.",    "     ..XXXXXXX..",
                                      "    ..XXXXXXXXX..",  "   ..XXXXXXXXXXX..",
                                      "   .XXXXXXXXXXXXX.", "   .XXXXXXXXXXXXX.",
                                      "   ...............", nullptr};

// Only the terminator, so no row is drawn: image and mask stay all zero, which SDL shows as a
// fully transparent cursor.
const char* const InvisCursorData[] = {nullptr};

// One table entry: the picture rows ending in a null pointer, the hot spot in square coordinates
// and the offset at which the picture is drawn.
struct CursorInfo {
    const char* const* mData;
    int mHotX;
    int mHotY;
    // The origin is added to each text row and column; it moves the picture inside the square but
    // not the hot spot, so the two must be kept in step by hand.
    int mOriginX; // where the picture's first row and column go
    int mOriginY;
};

// Indexed by cursor number; number 12 has no picture.
const CursorInfo kCursorInfo[kNumCursors - 1] = {
    {ArrowCursorData, 10, 10, 10, 10}, // the tip at the hot spot
    {HandCursorData, 10, 10, 5, 10},   // the finger tip at the hot spot
    {DraggingCursorData, 15, 10, 8, 8}, {IBeamCursorData, 10, 10, 6, 2},    {NoCursorData, 10, 10, 0, 0},
    {SizeAllCursorData, 10, 10, 0, 0},  {SizeNESWCursorData, 10, 10, 0, 0}, {SizeNSCursorData, 10, 10, 0, 0},
    {SizeNWSECursorData, 10, 10, 0, 0}, {SizeWECursorData, 10, 10, 0, 0},   {WaitCursorData, 10, 10, 0, 0},
    {InvisCursorData, 10, 10, 0, 0},
};

} // namespace

// Fills the two bit arrays for a cursor number by clearing them, then setting bits for each
// non-space character of the picture at its origin, and hands back the table's hot spot; answers
// false for a number without a picture.
bool MakeCursorImage(int cursorNum, uint8_t image[kCursorBytes], uint8_t mask[kCursorBytes], int* hotX, int* hotY)
{
    std::memset(image, 0, kCursorBytes);
    std::memset(mask, 0, kCursorBytes);
    // The check comes after the clearing, so a caller given false still holds two all-zero
    // (transparent) arrays; the hot-spot outputs are then left untouched.
    if (cursorNum < 0 || cursorNum >= kNumCursors - 1)
        return false;
    const CursorInfo& info = kCursorInfo[cursorNum];
    // Rows end at the null pointer, not at a fixed count, and each row ends at its own terminating
    // character, so rows may differ in length.
    for (int row = 0; info.mData[row]; ++row) {
        int y = info.mOriginY + row;
        const char* text = info.mData[row];
        for (int col = 0; text[col]; ++col) {
            int x = info.mOriginX + col;
            // Origins and indexes are never negative, so only the right and bottom edges need
            // clipping; a clipped pixel is skipped, not moved.
            if (x >= kCursorSize || y >= kCursorSize || text[col] == ' ')
                continue;
            // Rows of four bytes, the leftmost pixel in the highest bit.
            int byte = y * (kCursorSize / 8) + x / 8;
            // Example: x = 10, y = 10 gives byte 10 * 4 + 10 / 8 = 41 and bit 0x80 >> 2 = 0x20.
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
            // Every character other than a space is made opaque; with SDL's rule a set mask bit
            // shows black when the image bit is set and white when it is clear, so '.' and any
            // other non-space character come out white.
            mask[byte] |= bit;
            if (text[col] == 'X')
                image[byte] |= bit;
        }
    }
    // Either hot-spot pointer may be null when the caller only wants the bits.
    if (hotX)
        *hotX = info.mHotX;
    if (hotY)
        *hotY = info.mHotY;
    return true;
}

void PlatformSDL::InitCursors()
{
    // Numbers 0 to kNumCursors - 2 are built; the last number has no picture and this loop leaves
    // its slot unwritten.
    for (int i = 0; i < kNumCursors - 1; ++i) {
        uint8_t image[kCursorBytes];
        uint8_t mask[kCursorBytes];
        int hotX = 0;
        int hotY = 0;
        // The answer is not checked: every index this loop gives is in range, so the call always
        // succeeds and always sets the hot spot.
        MakeCursorImage(i, image, mask, &hotX, &hotY);
        // SDL_CreateCursor answers null when it fails; that null is stored as it is, so readers of
        // mCursors must allow for it.
        mCursors[i] = SDL_CreateCursor(image, mask, kCursorSize, kCursorSize, hotX, hotY);
    }
}

} // namespace Plix
