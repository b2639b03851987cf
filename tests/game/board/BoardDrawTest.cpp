// The board drawn by the software renderer with the game's own pictures: a
// frame of a running level (room, top bar, customers at their slots with
// their order bubbles, then the pause veil), and a contact sheet of every
// customer kind in each state (idle, reading, happy, angry). The pictures
// are written to <build>/board-pictures/ for a look.
#include "BoardTestKit.h"

#include "framework/app/ResourceManager.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/NativeImage.h"
#include "game/items/GameHelpers.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"
#include "framework/widgets/WidgetHelpers.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;
using namespace BoardTestKit;

namespace {

void Save(const std::string& path, Image* image)
{
    WritePng(path, image->mWidth, image->mHeight, [image](int x, int y) { return GetPixelFromImage(image, x, y); });
}

// Pixels of the rectangle that differ from `color` (0xRRGGBB).
int CountOther(Image* image, int x0, int y0, int w, int h, uint32_t color)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((GetPixelFromImage(image, x, y) & 0xFFFFFFu) != color)
                ++n;
    return n;
}

class BoardDrawTest : public BoardLevelFixture {
protected:
    void SetUp() override
    {
        BoardLevelFixture::SetUp();
        mDisplayFixture.reset(new Fixture());
        mDisplayFixture->Open();
        mOldDir = gPlixWorkingDir;
        gPlixWorkingDir = std::string(FLIPWICK_RESOURCE_DIR) + "/";
        mResServices.reset(new TestResourceServices(mDisplayFixture->Display()));
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
        ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
        for (const char* group : {"Init", "LoadingThread"}) {
            ASSERT_TRUE(mManager->LoadResources(group)) << group << ": " << mManager->GetErrorText();
            ASSERT_TRUE(ExtractResourcesByName(mManager.get(), group)) << group;
        }
        mOut = std::string(FLIPWICK_RESOURCE_DIR) + "/../board-pictures/";
        MkDir(mOut);
    }
    void TearDown() override
    {
        mBoard.reset();
        gDinerImage = gCloudImage1 = gCloudImage2 = nullptr;
        mRoomImages.clear();
        mManager.reset();
        mResServices.reset();
        gPlixWorkingDir = mOldDir;
        mDisplayFixture.reset();
        BoardLevelFixture::TearDown();
    }

    // The room and sky of the level, read as the game reads them.
    void LoadRoom()
    {
        const LevelSettings& s = *mBoard->mLevelSettings;
        Image** targets[3] = {&gDinerImage, &gCloudImage1, &gCloudImage2};
        const std::string names[3] = {s.mRoomImage, s.mCloudImage1, s.mCloudImage2};
        for (int i = 0; i < 3; ++i) {
            if (names[i].empty())
                continue;
            NativeImage* image = mResServices->GetImage(std::string(FLIPWICK_RESOURCE_DIR) + "/images/diners/" + names[i] + ".png", true);
            ASSERT_NE(image, nullptr) << names[i];
            mRoomImages.emplace_back(image);
            *targets[i] = image;
        }
        Graphics g(mBoard->mBackgroundImage.get());
        mBoard->DrawBackgroundImage(&g, false);
    }

    struct Fixture : DisplayFixture {
        void TestBody() override {}
        void Open()
        {
            mServices.reset(new FileGraphicsServices());
            UseDisplay(Format::RGB888);
            ImageLib::EnableAllDecoders();
        }
        TestDisplay* Display() { return mDisplay.get(); }
        ~Fixture() override { DisplayFixture::TearDown(); }
    };

    std::unique_ptr<Fixture> mDisplayFixture;
    std::unique_ptr<TestResourceServices> mResServices;
    std::unique_ptr<ResourceManager> mManager;
    std::vector<std::unique_ptr<NativeImage>> mRoomImages;
    std::string mOldDir;
    std::string mOut;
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
    frame.Create(800, 600);
    {
        Graphics g(&frame);
        mBoard->Draw(&g);
    }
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
    paused.Create(800, 600);
    {
        Graphics g(&paused);
        mBoard->Draw(&g);
    }
    Save(mOut + "frame-paused.png", &paused);
    const uint32_t before = GetPixelFromImage(&frame, 10, 590);
    const uint32_t after = GetPixelFromImage(&paused, 10, 590);
    EXPECT_LT((after >> 8) & 0xFF, ((before >> 8) & 0xFF) + 1);
    EXPECT_GT(CountOther(&paused, 0, 180, 800, 100, after & 0xFFFFFFu), 0) << "no pause sign";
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

} // namespace
