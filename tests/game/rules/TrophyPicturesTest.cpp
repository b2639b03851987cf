// The trophy and relax badge pictures made from the game's own trophy set:
// flairs behind and in front of the cup at their offsets, silver and bronze
// variants made once, the caption below, the badges by threshold. The
// pictures are written to <build>/trophy-pictures/ for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/players/GameStrings.h"
#include "framework/app/ResourceManager.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Localizer.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "game/items/ItemCatalogue.h"
#include "game/resources/ResourceTables.h"
#include "game/resources/Resources.h"
#include "game/rules/TrophyMgr.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"
#include "support/TextContrastKit.h"
#include "framework/widgets/WidgetHelpers.h"

using namespace Plix;
using namespace Plix::ResourceTestKit;
using namespace PlixTest;

namespace {

void Save(const std::string& path, Image* image)
{
    WritePng(path, image->mWidth, image->mHeight, [image](int x, int y) { return GetPixelFromImage(image, x, y); });
}

uint32_t Alpha(Image* image, int x, int y)
{
    return GetPixelFromImage(image, x, y) >> 24;
}

class TrophyPicturesTest : public DisplayFixture {
protected:
    std::unique_ptr<TestResourceServices> mResServices;
    std::unique_ptr<ResourceManager> mManager;
    std::unique_ptr<TrophyMgr> mTrophies;
    std::string mOldDir;
    Font* mOldFont = nullptr;
    Font* mOldFont2 = nullptr;
    std::string mStrings;
    std::string mOut;

    void SetUp() override
    {
        mServices.reset(new FileGraphicsServices());
        UseDisplay(Format::RGB888);
        ImageLib::EnableAllDecoders();
        CommonInit();
        mOldDir = gPlixWorkingDir;
        gPlixWorkingDir = std::string(FLIPWICK_RESOURCE_DIR) + "/";
        mResServices.reset(new TestResourceServices(mDisplay.get()));
        mManager.reset(new ResourceManager(nullptr, mResServices.get()));
        ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
        mOldFont = FONT_MEDIUM_OUTLINE;
        mOldFont2 = FONT_MEDIUM_OUTLINE2;
        FONT_MEDIUM_OUTLINE = mManager->LoadFont("FONT_MEDIUM_OUTLINE");
        FONT_MEDIUM_OUTLINE2 = mManager->LoadFont("FONT_MEDIUM_OUTLINE2");
        ASSERT_NE(FONT_MEDIUM_OUTLINE, nullptr) << mManager->GetErrorText();

        // A table whose first trophies carry flairs and colours.
        char pattern[] = "/tmp/flipwick-trophy-strings-XXXXXX";
        int fd = mkstemp(pattern);
        close(fd);
        mStrings = pattern;
        FILE* f = std::fopen(pattern, "w");
        for (int id = 0; id <= 1064; ++id) {
            std::string attrs;
            std::string text = "Entry " + std::to_string(id);
            if (id == 603)
                text = "Keep serving!";
            if (id >= 809 && id <= 855 && id % 2 == 1)
                attrs = "type=\"All\"";
            if (id >= 857 && id <= 952 && (id - 857) % 4 == 0)
                attrs = "first=\"Cheese\"";
            if (id == 777)
                attrs = "flair=\"Laurel,Crown\" color=\"2\"";
            if (id == 779)
                attrs = "flair=\"BirdWingsWide,ThreeStars,Ribbon\" color=\"3\" trophy=\"4\"";
            std::fprintf(f, "<String id=\"S%d\" %s>%s</String>\n", id, attrs.c_str(), text.c_str());
        }
        std::fclose(f);
        std::string error;
        ASSERT_TRUE(StrTryLoadData(mStrings, &error)) << error;
        mTrophies.reset(new TrophyMgr(nullptr, nullptr));
        mTrophies->mResources = mManager.get();
        ASSERT_TRUE(mTrophies->InitTrophies()) << mTrophies->errorText;
        mOut = std::string(FLIPWICK_RESOURCE_DIR) + "/../trophy-pictures/";
        MkDir(mOut);
    }
    void TearDown() override
    {
        mTrophies.reset();
        FONT_MEDIUM_OUTLINE = mOldFont;
        FONT_MEDIUM_OUTLINE2 = mOldFont2;
        mManager.reset();
        mResServices.reset();
        gPlixWorkingDir = mOldDir;
        gLocalizer.Clear();
        std::remove(mStrings.c_str());
        DisplayFixture::TearDown();
    }
};

TEST_F(TrophyPicturesTest, CupFlairsAndCaption)
{
    TrophyInfo* plain = mTrophies->GetTrophyByIndex(3, true);
    TrophyInfo* laurel = mTrophies->GetTrophyByIndex(0, true);
    TrophyInfo* wings = mTrophies->GetTrophyByIndex(1, true);
    ASSERT_TRUE(plain->image && laurel->image && wings->image);
    Save(mOut + "plain.png", plain->image.get());
    Save(mOut + "laurel-crown-silver.png", laurel->image.get());
    Save(mOut + "wings-stars-ribbon-gold.png", wings->image.get());

    Image* cup3 = LoadImageById(mManager.get(), 815);
    ASSERT_NE(cup3, nullptr);
    // No flair: the cup's own height, the caption below it, five pixels each side.
    EXPECT_EQ(plain->trophyHeight, cup3->mHeight);
    EXPECT_GT(plain->image->mHeight, cup3->mHeight + 8);
    EXPECT_GE(plain->image->mWidth, cup3->mWidth);

    // Laurel (behind, at -7, 13 of shape 3... here shape 3) and crown (front).
    TPoint<int> pos;
    Image* laurelImage = mTrophies->GetTrophyFlairPosAndImage(laurel, 1, pos, -1);
    ASSERT_NE(laurelImage, nullptr);
    EXPECT_EQ(pos, TPoint<int>(-14, 31));
    EXPECT_EQ(mTrophies->GetTrophyFlairPosAndImage(laurel, 1, pos, 1), nullptr) << "not a front flair";
    Image* crown = mTrophies->GetTrophyFlairPosAndImage(laurel, 512, pos, 1);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(pos, TPoint<int>(30, 22));
    EXPECT_EQ(mTrophies->GetTrophyFlairPosAndImage(laurel, 4, pos, 0), nullptr) << "not one of its flairs";
    EXPECT_GT(laurel->trophyHeight, cup3->mHeight) << "the laurel hangs below the cup";
    EXPECT_GT(laurel->image->mWidth, plain->image->mWidth - 1);

    // The silver laurel is the gold one shifted, made once.
    Image* goldLaurel = mTrophies->GetTrophyImage(837, TROPHY_GOLD);
    EXPECT_NE(laurelImage, goldLaurel);
    EXPECT_EQ(mTrophies->GetTrophyImage(837, TROPHY_SILVER), laurelImage);
    EXPECT_EQ(laurelImage->mWidth, goldLaurel->mWidth);
    // Somewhere opaque, the silver pixel is greyer than the gold one.
    int checked = 0;
    for (int y = 0; y < goldLaurel->mHeight && checked == 0; ++y)
        for (int x = 0; x < goldLaurel->mWidth && checked == 0; ++x)
            if (Alpha(goldLaurel, x, y) == 255) {
                EXPECT_NE(GetPixelFromImage(goldLaurel, x, y), GetPixelFromImage(laurelImage, x, y));
                ++checked;
            }
    EXPECT_EQ(checked, 1);

    // Shape 4 with flairs: the wide wings reach left of the cup.
    EXPECT_EQ(wings->shape, 4);
    EXPECT_EQ(wings->color, TROPHY_BRONZE);
    Image* wide = mTrophies->GetTrophyFlairPosAndImage(wings, 32, pos, 0);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(pos, TPoint<int>(-35, 5));
    Image* cup4 = LoadImageById(mManager.get(), 816);
    EXPECT_GE(wings->image->mWidth, std::max(cup4->mWidth + 35, wide->mWidth));
}

TEST_F(TrophyPicturesTest, RelaxBadgePictures)
{
    RelaxBadgeInfo* first = mTrophies->GetRelaxBadge(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->textImage);
    EXPECT_EQ(first->GetTextHeight(), 0);
    RelaxBadgeInfo* one = mTrophies->GetRelaxBadge(500);
    RelaxBadgeInfo* two = mTrophies->GetRelaxBadge(1000);
    RelaxBadgeInfo* last = mTrophies->GetRelaxBadge(20000000);
    ASSERT_TRUE(one && two && last);
    EXPECT_EQ(one->image, mTrophies->GetTrophyImage(820, TROPHY_SILVER));
    EXPECT_EQ(two->image, LoadImageById(mManager.get(), 820));
    EXPECT_EQ(last->image, LoadImageById(mManager.get(), 829));
    EXPECT_GT(one->GetTextHeight(), 0);

    // The badges drawn with their money, as the mode screen shows them.
    MemoryImage canvas;
    canvas.Create(600, 200);
    Graphics g(&canvas);
    int x = 60;
    for (RelaxBadgeInfo* badge : {first, one, two, last}) {
        badge->Draw(&g, x, 10, 10 + badge->GetImageHeight() + 4);
        x += 140;
    }
    Save(mOut + "relax-badges.png", &canvas);
    int opaque = 0;
    for (int y = 0; y < 200; ++y)
        opaque += Alpha(&canvas, 200, y) != 0;
    EXPECT_GT(opaque, 10) << "the second badge is drawn around x = 200";
}

// The first relax badge is its words alone ("Getting started!" in the game),
// light letters drawn straight on the tally's cream paper: the pixels right
// around the letters (within two pixels) must be dark enough for the light
// letters to stand out, as for the amounts floated over the play field.
TEST_F(TrophyPicturesTest, FirstRelaxBadgeWordsReadOnCream)
{
    RelaxBadgeInfo* first = mTrophies->GetRelaxBadge(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->image, nullptr);
    const int w = first->image->mWidth + 8;
    const int h = first->image->mHeight + 8;
    // Where the letters' own light lies: the badge over a mid grey.
    MemoryImage grey;
    grey.Create(w, h);
    {
        Graphics g(&grey);
        g.SetColor(Color(128, 128, 128));
        g.FillRect(0, 0, w, h);
        first->Draw(&g, w / 2, 4, 4 + first->image->mHeight);
    }
    MemoryImage shot;
    shot.Create(w, h);
    {
        Graphics g(&shot);
        g.SetColor(Color(0xFBF1DC));
        g.FillRect(0, 0, w, h);
        first->Draw(&g, w / 2, 4, 4 + first->image->mHeight);
    }
    Save(mOut + "first-relax-badge-on-cream.png", &shot);
    const LetterRim rim = MeasureLetterRim(&grey, &shot);
    ASSERT_GT(rim.letters, 50) << "the badge drew no light letters";
    ASSERT_GT(rim.rim, 50);
    const double contrast = rim.contrast;
    RecordProperty("contrast", std::to_string(contrast));
    EXPECT_GE(contrast, 3.5) << "light letters, contrast " << contrast;
}

} // namespace
