// The board drawn by the software renderer with the game's own pictures: a
// frame of a running level (room, top bar, customers at their slots with
// their order bubbles, then the pause veil), and a contact sheet of every
// customer kind in each state (idle, reading, happy, angry). The pictures
// are written to <build>/board-pictures/ for a look.
#include "BoardPicturesKit.h"

#include "framework/graphics/MemoryImage.h"
#include "game/board/ConveyorBelt.h"
#include "game/board/PlayFieldServices.h"
#include "game/board/RezeriTron.h"
#include "game/board/SmallCharacterImages.h"
#include "game/items/GameHelpers.h"

#include <algorithm>
#include <vector>

using namespace Plix;
using namespace BoardTestKit;

namespace {

// The board's whole frame drawn into `frame` (800 x 600).
void DrawBoardFrame(Board* board, MemoryImage& frame)
{
    frame.Create(800, 600);
    Graphics g(&frame);
    board->Draw(&g);
}

class BoardDrawTest : public BoardPicturesFixture {
protected:
    // A level of the real career started with only its layout's stations, its
    // room loaded, played for `ticks`: every placed station on the screen.
    void StartInRoom(int level, int ticks, const std::string& label)
    {
        Start(level);
        mBoard->mStations.erase(mBoard->mStations.begin()); // only the layout's stations
        LoadRoom();
        Tick(ticks);
        for (const SmartPtr<Station>& st : mBoard->mStations) {
            if (st->mMachineType == MACHINE_CUSTOMER)
                continue;
            EXPECT_TRUE(st->mX >= 0 && st->mX < 800 && st->mY >= 0 && st->mY < 600)
                << label << ": " << st->mId << " at " << st->mX << "," << st->mY;
        }
    }

    // The board's frame saved as <name>.png; the board and its room dropped.
    void SaveFrameAndEnd(const std::string& name)
    {
        MemoryImage frame;
        DrawBoardFrame(mBoard.get(), frame);
        Save(mOut + name + ".png", &frame);
        mBoard.reset();
        gDinerImage = gCloudImage1 = gCloudImage2 = nullptr;
        mRoomImages.clear();
    }
};

TEST_F(BoardDrawTest, FrameOfARunningLevel)
{
    Start(1);
    LoadRoom();
    // Both slots seated and ordering.
    Tick(100 + CustomerSlot::mWaitMin + 150);
    ASSERT_FALSE(mBoard->mCustomerSlots[0].IsEmpty());
    ASSERT_FALSE(mBoard->mCustomerSlots[1].IsEmpty());
    MemoryImage frame;
    DrawBoardFrame(mBoard.get(), frame);
    Save(mOut + "frame.png", &frame);
    // The top bar's left piece at the corner.
    ASSERT_NE(IMAGE_INTERFACE_NORMAL_LEFT, nullptr);
    const uint32_t barPixel = GetPixelFromImage(IMAGE_INTERFACE_NORMAL_LEFT, 20, 10);
    const uint32_t drawn = GetPixelFromImage(&frame, 20, 10);
    if ((barPixel >> 24) == 255) {
        for (int shift : {0, 8, 16}) {
            EXPECT_NEAR(static_cast<int>((barPixel >> shift) & 0xFF), static_cast<int>((drawn >> shift) & 0xFF), 6)
                << "top bar channel " << shift;
        }
    }
    // Each customer's bubble is drawn at its slot: the frame differs from
    // the bare background there.
    for (const CustomerSlot& slot : mBoard->mCustomerSlots) {
        const int bx = slot.mX - 81;
        const int by = slot.mCustomer->GetCenterY() - 45;
        int changed = 0;
        for (int y = by + 10; y < by + 80; y += 2)
            for (int x = bx + 20; x < bx + 140; x += 2)
                if (GetPixelFromImage(&frame, x, y) != GetPixelFromImage(mBoard->mBackgroundImage.get(), x, y))
                    ++changed;
        EXPECT_GT(changed, 500) << "no order bubble at slot " << slot.mIndex;
    }
    // Paused: the veil darkens everything and the sign is drawn.
    mBoard->mPaused = true;
    MemoryImage paused;
    DrawBoardFrame(mBoard.get(), paused);
    Save(mOut + "frame-paused.png", &paused);
    const uint32_t before = GetPixelFromImage(&frame, 10, 590);
    const uint32_t after = GetPixelFromImage(&paused, 10, 590);
    EXPECT_LT((after >> 8) & 0xFF, ((before >> 8) & 0xFF) + 1);
    EXPECT_GT(CountOther(&paused, 0, 180, 800, 100, after & 0xFFFFFFu), 0) << "no pause sign";
}

// Pixels of the board's frame that the items draw: the frame as it stands
// against the frame with the items moved off the screen.
int PixelsDrawnBy(Board* board, const std::vector<Item*>& items)
{
    MemoryImage with;
    DrawBoardFrame(board, with);
    std::vector<PlixVector2> places;
    for (Item* item : items) {
        places.push_back(item->mPos);
        item->SetPos(-1000.0f, -1000.0f);
    }
    MemoryImage without;
    DrawBoardFrame(board, without);
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SetPos(places[i].x, places[i].y);
    int changed = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            changed += GetPixelFromImage(&with, x, y) != GetPixelFromImage(&without, x, y);
    return changed;
}

// The belt's items and the item coming out of the machine hide under the
// pause veil while the level is played; once the level is over, a pause (a
// dialog over the finished level) leaves them in sight.
TEST_F(BoardDrawTest, BeltItemsHideOnlyWhileTheLevelIsPlayed)
{
    // The game's answer to whether the board shown is paused while played.
    struct Installed {
        PlayFieldServices services;
        EffectsServices* before = SetEffectsServices(&services);
        ~Installed() { SetEffectsServices(before); }
    } installed;
    Start(1);
    LoadRoom();
    RezeriTron* machine = mBoard->mRezeriTron.get();
    ConveyorBelt* belt = mBoard->mConveyorBelt.get();
    ASSERT_NE(nullptr, machine);
    ASSERT_NE(nullptr, belt);
    // Play until the machine pushes an item out while others ride the belt.
    for (int t = 0; t < 3000 && (machine->GetCurItem() == nullptr || belt->GetBeltItems().empty()); ++t)
        Tick(1);
    ASSERT_NE(nullptr, machine->GetCurItem());
    std::vector<Item*> onBelt;
    for (const ConveyorBelt::BeltItem& b : belt->GetBeltItems())
        onBelt.push_back(b.mItem.get());
    ASSERT_FALSE(onBelt.empty());
    const std::vector<Item*> inMachine{machine->GetCurItem()};

    ASSERT_TRUE(mBoard->mActive);
    EXPECT_GT(PixelsDrawnBy(mBoard.get(), onBelt), 0) << "played: the belt's items";
    EXPECT_GT(PixelsDrawnBy(mBoard.get(), inMachine), 0) << "played: the machine's item";

    mBoard->mPaused = true;
    EXPECT_EQ(0, PixelsDrawnBy(mBoard.get(), onBelt)) << "paused while played: the belt's items hide";
    EXPECT_EQ(0, PixelsDrawnBy(mBoard.get(), inMachine)) << "paused while played: the machine's item hides";

    // The level ends; a pause over it hides nothing.
    mBoard->mActive = false;
    EXPECT_GT(PixelsDrawnBy(mBoard.get(), onBelt), 0) << "paused, level over: the belt's items";
    EXPECT_GT(PixelsDrawnBy(mBoard.get(), inMachine), 0) << "paused, level over: the machine's item";
    mBoard->mPaused = false;
    EXPECT_GT(PixelsDrawnBy(mBoard.get(), onBelt), 0) << "level over: the belt's items";
}

// The first level of each of the eight restaurants, a few seconds in, with
// the stations its layout places for the player's menu: saved for a look,
// and every placed station on the board below the live sky strip's top.
TEST_F(BoardDrawTest, FirstLevelOfEveryRestaurant)
{
    // Each restaurant's first level (breakfast), then the last restaurant's
    // second and third (lunch and dinner, with most of the machines).
    std::vector<std::pair<std::string, int>> shots;
    for (int stage = 1; stage <= 8; ++stage) {
        ASSERT_GE(mParser.GetLevelNumForStage(stage), 0) << "stage " << stage;
        shots.emplace_back(StrFormat("restaurant-%d", stage), mParser.GetLevelNumForStage(stage));
    }
    shots.emplace_back("restaurant-8-lunch", mParser.GetLevelNumForStage(8) + 1);
    shots.emplace_back("restaurant-8-dinner", mParser.GetLevelNumForStage(8) + 2);
    for (const auto& shot : shots) {
        StartInRoom(shot.second, 100 + CustomerSlot::mWaitMin + 300, shot.first);
        SaveFrameAndEnd(shot.first);
    }
}

// The first, a middle and the last level of each restaurant in play: every
// counter place seated and ordering, items on the belt; saved for a look.
TEST_F(BoardDrawTest, LevelsInPlayOfEveryRestaurant)
{
    for (int stage = 1; stage <= 8; ++stage) {
        const int first = mParser.GetLevelNumForStage(stage);
        ASSERT_GE(first, 0) << "stage " << stage;
        for (int inStage : {1, 8, 15}) {
            const std::string name = StrFormat("play-R%d-%02d", stage, inStage);
            // Long enough for four counter places to fill.
            StartInRoom(first + inStage - 1, 100 + CustomerSlot::mWaitMin * 4 + 600, name);
            // In play: customers at the counter and items on their way.
            int seated = 0;
            for (const CustomerSlot& slot : mBoard->mCustomerSlots)
                seated += !slot.IsEmpty();
            EXPECT_GT(seated, 0) << name;
            ASSERT_TRUE(mBoard->mConveyorBelt.get()) << name;
            std::vector<Item*> onBelt;
            mBoard->mConveyorBelt->GetItems(onBelt);
            EXPECT_FALSE(onBelt.empty()) << name << ": nothing on the belt";
            SaveFrameAndEnd(name);
        }
    }
}

// Every counter place of every slot count keeps what is drawn around a
// seated customer on the screen: both order bubbles, the dog's treat bubble
// and the patience widget, by the extent of what each picture shows.
TEST_F(BoardDrawTest, BubblesOfEverySlotInsideTheScreen)
{
    Start(0);
    struct Piece {
        const char* name;
        Image* image;
        int dx; // from the slot's place
        int dy;
    };
    const Piece pieces[] = {
        {"order bubble", IMAGE_SPEECHBUBBLE_PERFECT, -81, -45},
        {"annoyed order bubble", IMAGE_SPEECHBUBBLE_BAD, -81, -45},
        {"treat bubble", IMAGE_THOUGHTBUBBLE, -126, 75},
        {"patience widget", IMAGE_PATIENCE_WIDGET, -26, 55},
        {"annoyed patience widget", IMAGE_PATIENCE_WIDGET_ANNOY, -26, 55},
    };
    for (const Piece& piece : pieces) {
        ASSERT_NE(piece.image, nullptr) << piece.name;
        // What the picture shows: its pixels that are not clear.
        int left = piece.image->mWidth;
        int right = -1;
        int top = piece.image->mHeight;
        int bottom = -1;
        for (int y = 0; y < piece.image->mHeight; ++y)
            for (int x = 0; x < piece.image->mWidth; ++x)
                if ((GetPixelFromImage(piece.image, x, y) >> 24) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << piece.name << " shows nothing";
        for (int slots = 1; slots <= 4; ++slots) {
            mBoard->GenerateCustomerSlots(slots);
            for (const CustomerSlot& slot : mBoard->mCustomerSlots) {
                const int x = slot.mX + piece.dx;
                const int y = slot.mY + piece.dy;
                EXPECT_GE(x + left, 0) << piece.name << ", slot " << slot.mIndex << " of " << slots;
                EXPECT_LT(x + right, 800) << piece.name << ", slot " << slot.mIndex << " of " << slots;
                EXPECT_GE(y + top, 0) << piece.name << ", slot " << slot.mIndex << " of " << slots;
                EXPECT_LT(y + bottom, 600) << piece.name << ", slot " << slot.mIndex << " of " << slots;
            }
        }
    }
}

TEST_F(BoardDrawTest, ContactSheetOfEveryKindInEachState)
{
    Start(1);
    const int cellW = 150;
    const int cellH = 170;
    MemoryImage sheet;
    sheet.Create(cellW * 8, cellH * ((CUSTOMER_KIND_COUNT + 1) / 2));
    {
        Graphics g(&sheet);
        g.SetColor(Color(230, 230, 230));
        g.FillRect(0, 0, sheet.mWidth, sheet.mHeight);
    }
    const char* states[4] = {"idle", "reading", "happy", "angry"};
    for (int kind = 0; kind < CUSTOMER_KIND_COUNT; ++kind) {
        for (int state = 0; state < 4; ++state) {
            SmartPtr<Customer> c(new Customer());
            c->mCustomerId = kind;
            Customer::ItemInfo line;
            line.mItem = SmartPtr<Item>(new Item(IT_LargeCola));
            c->mItems.push_back(line);
            c->AddedToBoard(mBoard.get());
            c->mWalkTimer = 0;
            c->mAge = 300;
            switch (state) {
            case 1: c->mNextOrderTimer = c->mNextOrderDelay - 40; break;
            case 2: c->mHappyTimer = 30; break;
            case 3:
                c->mWait = c->mAngryStart + 10;
                c->mAngryTimer = 150;
                break;
            default: break;
            }
            int tint = 0;
            const int cel = c->GetFigureCel(&tint);
            Image* image = GetImageById(c->GetImageId());
            ASSERT_NE(image, nullptr) << "kind " << kind;
            EXPECT_LT(cel, image->GetNumCels()) << "kind " << kind << " " << states[state];
            // The cel drawn has something in it.
            const TRect<int> r = image->GetCelRect(cel);
            int opaque = 0;
            for (int y = r.mY; y < r.mY + r.mHeight; y += 2)
                for (int x = r.mX; x < r.mX + r.mWidth; x += 2)
                    if ((GetPixelFromImage(image, x, y) >> 24) > 0)
                        ++opaque;
            EXPECT_GT(opaque, 50) << "kind " << kind << " " << states[state] << " cel " << cel << " is empty";
            // Into the sheet: two kinds a row, their four states side by side.
            const int cellX = (state + (kind % 2) * 4) * cellW;
            const int cellY = (kind / 2) * cellH;
            Graphics g(&sheet);
            g.ClipRect(cellX, cellY, cellW - 2, cellH - 2);
            g.Translate(cellX + 5 - (c->mX - 160), cellY + 5 - (c->mY + 11));
            c->Draw(&g);
            c->RemovedFromBoard();
        }
    }
    Save(mOut + "customers.png", &sheet);
}

// The small customer strips: a complete one is left alone; a strip cut to its
// first rows gets every other kind drawn in from the customers' pictures,
// keeps its own rows as they were, and a second call changes nothing.
TEST_F(BoardDrawTest, SmallCharacterStripCompletedFromTheCustomers)
{
    for (int id : {335, 336}) {
        Image* full = GetImageById(id);
        ASSERT_NE(full, nullptr) << id;
        ASSERT_EQ(kSmallCharacterRows, full->mNumRows) << id;
        MakeSmallCharacterImages(mManager.get(), id);
        EXPECT_EQ(full, GetImageById(id)) << id << ": a complete strip is kept";

        const int width = full->mWidth;
        const int rowHeight = full->GetCelHeight();
        MemoryImage* cut = new MemoryImage();
        cut->Create(width, 2 * rowHeight);
        cut->Clear();
        {
            Graphics g(cut);
            g.DrawImage(full, 0, 0, TRect<int>(0, 0, width, 2 * rowHeight));
        }
        cut->mNumRows = 2;
        const std::vector<uint32_t> kept(cut->GetBits(), cut->GetBits() + width * 2 * rowHeight);
        ReplaceImageById(mManager.get(), id, cut);
        ASSERT_EQ(cut, GetImageById(id));

        MakeSmallCharacterImages(mManager.get(), id);
        auto* made = dynamic_cast<MemoryImage*>(GetImageById(id));
        ASSERT_NE(made, nullptr) << id;
        ASSERT_NE(static_cast<Image*>(made), static_cast<Image*>(cut));
        EXPECT_EQ(kSmallCharacterRows, made->mNumRows);
        EXPECT_EQ(width, made->mWidth);
        EXPECT_EQ(kSmallCharacterRows * rowHeight, made->mHeight);
        const uint32_t* bits = made->GetBits();
        // The strip's own rows are drawn over a clear image: an opaque pixel
        // lands as the software blit's blend onto a destination with alpha
        // gives it (weight 255 of 256: each channel c becomes c x 255 >> 8,
        // alpha 255), and nothing shows where they were clear.
        auto blended = [](uint32_t p) {
            uint32_t out = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8)
                out |= ((((p >> shift) & 0xFFu) * 255u) >> 8) << shift;
            return out;
        };
        int opaque = 0;
        int changed = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            const uint32_t was = kept[i];
            const uint32_t now = bits[i];
            if ((was >> 24) == 255) {
                ++opaque;
                changed += now != blended(was);
            } else if ((was >> 24) == 0) {
                changed += ((now >> 24) != 0);
            }
        }
        EXPECT_GT(opaque, width * rowHeight / 8) << id;
        EXPECT_EQ(0, changed) << id << ": the strip's own rows";
        for (int row = 2; row < kSmallCharacterRows; ++row) {
            int shown = 0;
            int left = width;
            int right = -1;
            for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
                for (int x = 0; x < width; ++x)
                    if ((bits[y * width + x] >> 24) > 128) {
                        ++shown;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            EXPECT_GT(shown, rowHeight * rowHeight / 8) << id << ": kind " << row << " drawn";
            EXPECT_LT(right - left, width) << id;
        }
        Save(mOut + "small-characters-" + std::to_string(id) + ".png", made);

        MakeSmallCharacterImages(mManager.get(), id);
        EXPECT_EQ(static_cast<Image*>(made), GetImageById(id)) << id << ": the second call does nothing";
    }
}

// The result after paying, with the "Localize" property: the service text of
// the points over a row of as many stars, centred on the customer; without it
// the service picture instead.
TEST_F(BoardDrawTest, LocalizedResultIsATextOverARowOfStars)
{
    ASSERT_NE(IMAGE_RED_STAR, nullptr);
    ASSERT_NE(IMAGE_GREEN_STAR, nullptr);
    ASSERT_NE(FONT_MEDIUM_OUTLINE2, nullptr);
    ASSERT_TRUE(gLocalizer.Parse(ResourceDir() + "properties/strings.xml")) << gLocalizer.GetError();
    ASSERT_EQ("Perfect!", StrLookup(38));
    Image* const bubble = IMAGE_SPEECHBUBBLE_PERFECT;
    IMAGE_SPEECHBUBBLE_PERFECT = nullptr; // only what the result draws
    std::vector<uint32_t> textFrames[6];
    for (bool localized : {true, false}) {
        mServices.mLocalized = localized;
        for (int points = 1; points <= 5; ++points) {
            SmartPtr<Customer> c(new Customer());
            c->mCustomerId = 0;
            Customer::ItemInfo line;
            line.mItem = SmartPtr<Item>(new Item(IT_LargeCola));
            c->mItems.push_back(line);
            c->AddedToBoard(mBoard.get());
            c->SetPos(200, 300);
            c->mWalkTimer = 0;
            c->mAge = 300;
            c->mPrice = 5;
            c->mLeaveTimer = 30;
            c->mTipPoints = points;
            MemoryImage canvas;
            canvas.Create(400, 400);
            canvas.Clear();
            {
                Graphics g(&canvas);
                c->DrawOrder(&g);
            }
            c->RemovedFromBoard();
            if (localized)
                Save(mOut + "result-" + std::to_string(points) + ".png", &canvas);
            Image* star = points <= 2 ? IMAGE_RED_STAR : points == 3 ? IMAGE_YELLOW_STAR : IMAGE_GREEN_STAR;
            // The lower half of the star row: its extent.
            const uint32_t* bits = canvas.GetBits();
            int left = 400;
            int right = -1;
            for (int y = 300 + star->mHeight / 2; y < 300 + star->mHeight; ++y)
                for (int x = 0; x < 400; ++x)
                    if ((bits[y * 400 + x] >> 24) > 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            const std::vector<uint32_t> drawn(bits, bits + 400 * 400);
            if (!localized) {
                EXPECT_NE(textFrames[points], drawn) << "the service picture without the property, points " << points;
                EXPECT_GT(right, left) << "points " << points;
                continue;
            }
            textFrames[points] = drawn;
            // The first star's own extent in that band, then one step per star.
            int starLeft = star->mWidth;
            int starRight = -1;
            for (int y = star->mHeight / 2; y < star->mHeight; ++y)
                for (int x = 0; x < star->mWidth; ++x)
                    if ((GetPixelFromImage(star, x, y) >> 24) > 128) {
                        starLeft = std::min(starLeft, x);
                        starRight = std::max(starRight, x);
                    }
            const int rowWidth = (points - 1) * (star->mWidth + 1) + (starRight - starLeft + 1);
            EXPECT_NEAR(rowWidth, right - left + 1, 2) << "points " << points;
            EXPECT_NEAR(200, (left + right) / 2, 2) << "points " << points;
            // The text above the stars.
            int text = 0;
            for (int y = 300 - 60; y < 300; ++y)
                for (int x = 120; x < 280; ++x)
                    text += (bits[y * 400 + x] >> 24) > 128;
            EXPECT_GT(text, 30) << "points " << points;
        }
    }
    IMAGE_SPEECHBUBBLE_PERFECT = bubble;
    mServices.mLocalized = false;
    gLocalizer.Clear();
}

} // namespace

namespace {

// The relax mode's top bar: the "$" the bar writes at its far left lies in
// the screen, on the label plate hanging from the top edge.
TEST_F(BoardDrawTest, RelaxTopBarDollarOnItsPlate)
{
    ASSERT_TRUE(gLocalizer.Parse(ResourceDir() + "properties/strings.xml")) << gLocalizer.GetError();
    const int level = FindLevel(GAMEMODE_RELAX);
    ASSERT_GE(level, 0);
    Start(level);
    LoadRoom();
    MemoryImage frame;
    DrawBoardFrame(mBoard.get(), frame);
    Save(mOut + "frame-relax.png", &frame);
    ASSERT_NE(FONT_MEDIUM, nullptr);
    ASSERT_NE(IMAGE_INTERFACE_RELAX_LEFT, nullptr);
    // The "$" alone, as the bar draws it, on a clear canvas.
    MemoryImage text;
    text.Create(60, 40);
    text.Clear();
    {
        Graphics g(&text);
        g.Translate(10, 10);
        g.SetFont(FONT_MEDIUM);
        g.SetColor(Color(255, 255, 255));
        DrawStringRight(&g, StrLookup(30), 20, 10);
    }
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            if ((GetPixelFromImage(&text, x, y) >> 24) < 128)
                continue;
            ++inked;
            const int sx = x - 10;
            const int sy = y - 10;
            EXPECT_TRUE(sx >= 0 && sy >= 0) << "\"$\" pixel off the screen at " << sx << "," << sy;
            if (sx >= 0 && sy >= 0 && sx < IMAGE_INTERFACE_RELAX_LEFT->mWidth && sy < IMAGE_INTERFACE_RELAX_LEFT->mHeight) {
                EXPECT_EQ(255u, GetPixelFromImage(IMAGE_INTERFACE_RELAX_LEFT, sx, sy) >> 24)
                    << "\"$\" pixel off the bar's art at " << sx << "," << sy;
            }
        }
    EXPECT_GT(inked, 10) << "the \"$\" is drawn";
    gLocalizer.Clear();
}

// The top bar of every mode: each figure it writes (money, customers, level
// or round and its label, the challenge's clock) stands in a light field of
// the bar's art, and that field closes with its own edge clear below the
// window's top edge (the trim above it is the bar's, not the window's cut).
TEST_F(BoardDrawTest, TopBarFieldsCloseBelowTheTopEdge)
{
    ASSERT_TRUE(gLocalizer.Parse(ResourceDir() + "properties/strings.xml")) << gLocalizer.GetError();
    auto lightness = [](uint32_t argb) {
        return (((argb >> 16) & 0xFF) * 2126 + ((argb >> 8) & 0xFF) * 7152 + (argb & 0xFF) * 722) / 2550000.0;
    };
    struct Figure {
        const char* what;
        std::string text;
        int x, y;     // right end (or centre) and baseline, as the bar writes it
        bool centred;
    };
    struct Bar {
        const char* mode;
        GameMode gameMode;
        Image** left;
        Image** right;
        std::vector<Figure> figures;
    };
    const Bar bars[] = {
        {"career", GAMEMODE_ADVENTURE, &IMAGE_INTERFACE_NORMAL_LEFT, &IMAGE_INTERFACE_NORMAL_RIGHT,
         {{"money", "$888", 75, 17, false},
          {"customers", "28", 124, 17, false},
          {"level", "88", 727, 17, false},
          {"level label", StrLookup(28), 674, 17, true}}},
        {"challenge", GAMEMODE_CHALLENGE, &IMAGE_INTERFACE_CHALLENGE_LEFT, &IMAGE_INTERFACE_CHALLENGE_RIGHT,
         {{"money", "$1,888", 78, 17, false},
          {"clock", "8:88", 70, 38, false},
          {"round", "88", 732, 17, false},
          {"round label", StrLookup(26), 682, 18, true}}},
        {"relax", GAMEMODE_RELAX, &IMAGE_INTERFACE_RELAX_LEFT, &IMAGE_INTERFACE_RELAX_RIGHT,
         {{"money", "$1,888", 68, 17, false},
          {"customers left", "20", 48, 38, false},
          {"round", "88", 727, 17, false},
          {"round label", StrLookup(26), 650, 18, true}}},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.mode);
        const int level = FindLevel(b.gameMode);
        ASSERT_GE(level, 0);
        Start(level);
        ASSERT_NE(FONT_SMALL, nullptr);
        ASSERT_NE(FONT_NANO, nullptr);
        Image* left = *b.left;
        Image* right = *b.right;
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        const int rightX = 800 - right->mWidth;
        // The bar's art at a screen point (0 outside both pictures).
        auto bar = [&](int x, int y) -> uint32_t {
            if (x >= 0 && y >= 0 && x < left->mWidth && y < left->mHeight)
                return GetPixelFromImage(left, x, y);
            if (x >= rightX && y >= 0 && y < right->mHeight)
                return GetPixelFromImage(right, x - rightX, y);
            return 0;
        };
        for (const Figure& f : b.figures) {
            // The figure alone, as the bar draws it, on a clear canvas.
            MemoryImage text;
            text.Create(800, 60);
            text.Clear();
            {
                Graphics g(&text);
                g.SetFont(f.centred ? FONT_NANO : FONT_SMALL);
                g.SetColor(Color(255, 255, 255));
                if (f.centred)
                    DrawCenteredString(&g, f.text, f.x, f.y);
                else
                    DrawStringRight(&g, f.text, f.x, f.y);
            }
            int x0 = 800, x1 = -1, y0 = 60, y1 = -1;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 800; ++x)
                    if ((GetPixelFromImage(&text, x, y) >> 24) >= 128) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            ASSERT_LE(x0, x1) << f.what << " drew nothing";
            // Every pixel of the figure lies on the light field.
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if ((GetPixelFromImage(&text, x, y) >> 24) >= 128) {
                        const uint32_t under = bar(x, y);
                        EXPECT_TRUE((under >> 24) == 255 && lightness(under) > 0.7)
                            << f.what << " off its field at " << x << "," << y;
                    }
            // Up from the figure's middle, through the field, to the field's edge.
            const int mid = (x0 + x1) / 2;
            int edge = y0;
            while (edge >= 0 && lightness(bar(mid, edge)) > 0.7 && (bar(mid, edge) >> 24) == 255)
                --edge;
            EXPECT_GE(edge, 5) << f.what << ": the field's top edge is at row " << edge
                               << " (-1: cut by the window)";
        }
    }
    gLocalizer.Clear();
}

} // namespace
