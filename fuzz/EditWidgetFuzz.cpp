// Fuzzes the edit field with typed input: the first bytes pick the limits
// (characters, pixels, mask), the rest are key-downs, key-ups and typed
// characters. After every step the caret and the anchor must lie inside the
// text and the text inside its limits; the field is drawn at the end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;

namespace {

// Characters 1 to 9 pixels wide by their code; control characters 0.
class VariableFont : public Font {
public:
    int GetAscent() override { return 9; }
    int GetHeight() override { return 12; }
    int CharWidth(char c) override
    {
        unsigned char u = static_cast<unsigned char>(c);
        return u < 0x20 ? 0 : 1 + u % 9;
    }
    int StringWidth(const std::string& text) override
    {
        int w = 0;
        for (char c : text)
            w += CharWidth(c);
        return w;
    }
    void DrawString(Graphics*, int, int, const std::string&, const Color&, const TRect<int>&) override {}
    Font* Duplicate() override { return new VariableFont(*this); }
};

class Listener : public EditListener {};

void Check(EditWidget& edit)
{
    const int length = static_cast<int>(edit.mString.size());
    if (edit.mCursorPos < 0 || edit.mCursorPos > length)
        abort();
    if (edit.mHilitePos < -1 || edit.mHilitePos > length)
        abort();
    if (edit.mMaxChars >= 0 && length > edit.mMaxChars)
        abort();
    if (edit.mLeftPos < 0)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    WidgetManager manager(nullptr);
    manager.Resize(TRect<int>(0, 0, 200, 40), TRect<int>(0, 0, 200, 40));
    manager.mAppHasFocus = true;
    Listener listener;
    EditWidget edit(1, &listener);
    VariableFont font;
    edit.SetFont(&font);
    edit.Resize(0, 0, 20 + data[0] % 150, 20);
    edit.mMaxChars = data[1] % 4 == 0 ? -1 : data[1] % 40;
    edit.mMaxPixels = data[2] % 3 == 0 ? -1 : data[2];
    edit.mPasswordChar = data[2] % 5 == 0 ? '*' : 0;
    manager.AddWidget(&edit);
    manager.SetFocus(&edit);
    for (size_t i = 3; i + 1 < size; i += 2) {
        const int value = data[i + 1];
        switch (data[i] % 4) {
        case 0: manager.KeyChar(static_cast<char>(value)); break;
        case 1: manager.KeyDown(static_cast<KeyCode>(value)); break;
        case 2: manager.KeyUp(static_cast<KeyCode>(value)); break;
        default:
            manager.MouseDown(value % 200, 10, 1 + value % 2);
            manager.MouseMove((value * 7) % 220, 10);
            manager.MouseUp((value * 7) % 220, 10, 1);
            break;
        }
        Check(edit);
    }
    MemoryImage image;
    image.Create(200, 40);
    Graphics g(&image);
    edit.Draw(&g);
    manager.RemoveWidget(&edit);
    return 0;
}
