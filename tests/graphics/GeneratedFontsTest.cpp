// The game's generated fonts: the font generator's descriptors and glyph
// strips load through the real font reader without a message, measure and
// draw text, keep digits tabular, carry the layers the game addresses by name
// and fit the line heights the screens lay text out with.
//
// The generator runs into a scratch folder first (Python with cairo and the
// DejaVu fonts, from the set-up packages). PLIX_FONT_SAMPLE_DIR, when set,
// receives one PNG per font with a sample line drawn by the real renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/ImageLib.h"
#include "framework/graphics/MemoryImage.h"
#include "support/FontTestKit.h"

using namespace Plix;
using namespace Plix::FontTestKit;

namespace {

const char* const kGenerator = PLIX_TEST_DATA_DIR "/../../tools/content/fonts.py";

// Loads the layer images from disk, as the application does.
class DiskImageServices : public PopupRecordingServices {
public:
    SharedImageHandle GetSharedImage(const std::string& fileName, const std::string& /*variant*/, bool* isNew) override
    {
        if (isNew != nullptr)
            *isNew = true;
        std::unique_ptr<ImageLib::Image> read(ImageLib::GetPNGImage(fileName));
        if (!read)
            return SharedImageHandle();
        SharedImageHandle image(new MemoryImage());
        image->SetBits(read->GetBits(), read->GetWidth(), read->GetHeight());
        return image;
    }
};

struct FontCase {
    const char* file;
    bool outline;     // has an "Outline" layer
    bool shadow;      // has a "Shadow" layer
    int maxLineSpace; // the tightest line spacing a screen sets for it (0: none)
};

// "title_nooutline" (the floating money over the room) has a thin dark rim of
// its own so that white figures read over light art.
const FontCase kFonts[] = {
    {"title_nooutline", true, true, 0}, {"title", true, false, 0},           {"medium", false, false, 0},
    {"medium_plus", false, false, 0},    {"label", false, false, 0},          {"small_plus", false, false, 0},
    {"small", false, false, 14},         {"tiny", false, false, 12},          {"nano", false, false, 0},
    {"title_medium2", true, false, 0},   {"mainmenu_button", true, true, 40}, {"mainmenu_button_small", true, true, 0},
    {"title_medium", true, false, 0},    {"medium_outline", true, false, 0},  {"medium_outline2", true, false, 0},
    {"label_small", false, false, 0},
};

class GeneratedFontsTest : public ::testing::Test {
protected:
    static std::string sFolder;

    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/plixgenfontsXXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        sFolder = made;
        std::string command = std::string("/usr/bin/python3 '") + kGenerator + "' '" + sFolder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        if (!sFolder.empty())
            std::filesystem::remove_all(sFolder, ignored);
    }

    DiskImageServices mServices;

    std::unique_ptr<ImageFont> Load(const FontCase& font)
    {
        std::string path = sFolder + "/fonts/" + font.file + ".txt";
        return std::unique_ptr<ImageFont>(new ImageFont(FakeApp(), path));
    }
};

std::string GeneratedFontsTest::sFolder;

// Every printable character but the backslash.
std::string PrintableCharacters()
{
    std::string chars;
    for (int c = 32; c < 127; c++)
        if (c != '\\')
            chars += (char)c;
    return chars;
}

void WriteSample(const std::string& path, MemoryImage* image)
{
    ImageLib::Image copy;
    copy.mWidth = image->mWidth;
    copy.mHeight = image->mHeight;
    copy.mBits = new uint32_t[(size_t)image->mWidth * image->mHeight];
    std::copy(image->GetBits(), image->GetBits() + (size_t)image->mWidth * image->mHeight, copy.mBits);
    EXPECT_TRUE(ImageLib::WritePNGImage(path, &copy)) << path;
}

} // namespace

TEST_F(GeneratedFontsTest, EveryFontLoadsWithoutAMessageAndMeasuresText)
{
    for (const FontCase& c : kFonts) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<ImageFont> font = Load(c);
        EXPECT_TRUE(mServices.mPopups.empty()) << (mServices.mPopups.empty() ? "" : mServices.mPopups.front());
        mServices.mPopups.clear();
        ASSERT_TRUE(font->mFontData->mInitialized);
        EXPECT_GT(font->StringWidth("Burgers & Shakes $1,234"), 100);
        for (char ch : PrintableCharacters())
            EXPECT_GT(font->CharWidth(ch), 0) << "'" << ch << "'";
        EXPECT_GT(font->GetAscent(), 0);
        EXPECT_GT(font->GetHeight(), font->GetAscent());
        EXPECT_EQ(font->mFontData->mFontLayerMap.count("MAIN"), 1u);
        EXPECT_EQ(font->mFontData->mFontLayerMap.count("OUTLINE"), c.outline ? 1u : 0u);
        EXPECT_EQ(font->mFontData->mFontLayerMap.count("SHADOW"), c.shadow ? 1u : 0u);
        if (c.maxLineSpace != 0) {
            EXPECT_LE(font->GetLineSpacing(), c.maxLineSpace);
        }
    }
}

TEST_F(GeneratedFontsTest, DigitsAreTabularAndLettersKerned)
{
    for (const FontCase& c : kFonts) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<ImageFont> font = Load(c);
        int digit = font->CharWidth('0');
        for (char ch = '1'; ch <= '9'; ch++)
            EXPECT_EQ(font->CharWidth(ch), digit) << ch;
        // Numbers measure the same whatever their digits, also after a letter.
        EXPECT_EQ(font->StringWidth("$1,111"), font->StringWidth("$8,048"));
        EXPECT_EQ(font->StringWidth("T1"), font->StringWidth("T0"));
        // The face's pair kerning is kept: "AV" is narrower than its letters.
        EXPECT_LT(font->StringWidth("AV"), font->CharWidth('A') + font->CharWidth('V'));
        EXPECT_LT(font->StringWidth("To"), font->CharWidth('T') + font->CharWidth('o'));
        EXPECT_EQ(font->StringWidth("HH"), 2 * font->CharWidth('H'));
    }
}

TEST_F(GeneratedFontsTest, DrawnTextLiesOnItsLine)
{
    const char* sample = "Flipwick 2: Burgers & Shakes! $1,234.50 AVATar 'quote' \"Wo\" gjpqy";
    const char* sampleDir = std::getenv("PLIX_FONT_SAMPLE_DIR");
    for (const FontCase& c : kFonts) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<ImageFont> font = Load(c);
        int width = font->StringWidth(sample);
        int height = font->GetHeight();
        int left = 8;
        int baseline = 8 + font->GetAscent();
        std::unique_ptr<MemoryImage> image(MakeOpaqueImage(width + 16, height + 16, 0x2C3E66));
        Graphics g(image.get());
        g.SetFont(font.get());
        g.SetColor(Color(242, 182, 50));
        g.DrawString(sample, left, baseline);

        // Ink everywhere along the line, none far outside the line's box.
        int top = image->mHeight;
        int bottom = -1;
        int right = -1;
        for (int y = 0; y < image->mHeight; y++) {
            for (int x = 0; x < image->mWidth; x++) {
                if ((PixelAt(image.get(), x, y) & 0xFFFFFF) == 0x2C3E66)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
        }
        EXPECT_GE(top, baseline - font->GetAscent() - 1);
        EXPECT_LE(bottom, baseline - font->GetAscent() + height + 3);
        EXPECT_GT(bottom, baseline); // descenders below the baseline
        EXPECT_GT(right, left + width - font->CharWidth('y') - 3);
        EXPECT_LE(right, left + width + 4);
        if (sampleDir != nullptr)
            WriteSample(std::string(sampleDir) + "/" + c.file + ".png", image.get());
    }
}
