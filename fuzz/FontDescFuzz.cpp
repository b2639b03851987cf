// Fuzzes the font descriptor reader: the input is a descriptor script that an
// image font runs; every image it names is a small in-memory glyph image.
// The font then measures, draws and word-wraps a few strings at its own size
// and at a second scale, so that the layers the descriptor built are used.
#include "FuzzScratchFile.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsServices.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"

#include <cstdint>
#include <string>

using namespace Plix;

namespace {

// Serves the glyph image for every file name; popups are dropped.
class FuzzServices : public GraphicsServices {
public:
    MemoryImage* mImage = nullptr;

    void Popup(const std::string& /*text*/) override {}
    SharedImageHandle GetSharedImage(const std::string& /*fileName*/, const std::string& /*variant*/,
                                     bool* isNew) override
    {
        if (isNew != nullptr)
            *isNew = true;
        return SharedImageHandle(mImage, [](MemoryImage*) {});
    }
};

PlixAppBase* FuzzApp()
{
    static char anchor;
    return reinterpret_cast<PlixAppBase*>(&anchor);
}

void Exercise(ImageFont& font, Graphics& g)
{
    static const std::string kSamples[] = {"AbC xyz", "^^^FF0000^red^oldclr^ back\nline", "\x01\x7F\x80\xE9\xFF "};
    for (const std::string& text : kSamples) {
        font.StringWidth(text);
        g.DrawString(text, 3, 20);
        g.WriteWordWrapped(TRect<int>(0, 0, 40, 0), text);
    }
    font.CharWidthKern('A', 'B');
    font.GetDefine("A");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzServices services;
    SetGraphicsServices(&services);

    MemoryImage glyphs;
    glyphs.Create(24, 12);
    uint32_t* bits = glyphs.GetBits();
    for (int i = 0; i < 24 * 12; i++)
        bits[i] = (i % 5 == 0) ? 0 : 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    glyphs.BitsChanged();
    services.mImage = &glyphs;

    {
        ImageFont font(FuzzApp(), WriteFuzzScratchFile(data, size));
        MemoryImage canvas;
        canvas.Create(48, 32);
        Graphics g(&canvas);
        g.SetFont(&font);
        Exercise(font, g);

        // The last byte picks a second size and tags, which rebuilds the layers.
        uint8_t last = size > 0 ? data[size - 1] : 0;
        font.SetScale(0.5 + (last & 7) * 0.25);
        font.SetPointSize(last >> 3);
        font.AddTag((last & 1) ? "bold" : "outline");
        font.mForceScaledImagesWhite = (last & 2) != 0;
        font.BeginFloatDraw(0.5f, 0.25f);
        Exercise(font, g);
        font.EndFloatDraw();
        Font* copy = font.Duplicate();
        copy->StringWidth("AbC");
        delete copy;
    }

    SetGraphicsServices(nullptr);
    return 0;
}
