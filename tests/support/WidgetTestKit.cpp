/*
 * Test doubles for the widget code. LogWidget turns each event it receives into a "name event"
 * line in a log that several widgets may share, so a test can check the order of calls across
 * widgets, and LogWith filters one widget's lines back out. BoxFont draws fixed boxes in place of
 * glyphs. The image makers write MemoryImage pixels directly and then call BitsChanged, and Canvas
 * pairs a software image with a Graphics that draws on it.
 */
#include "support/WidgetTestKit.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"

namespace PlixTest {

using namespace Plix;

LogWidget::LogWidget(const std::string& name, WidgetLog* log, int x, int y, int width, int height)
    : mName(name), mLog(log)
{
    Resize(x, y, width, height);
}

void LogWidget::Log(const std::string& what)
{
    // A widget without a log still counts its updates and draws but records nothing.
    if (mLog)
        mLog->push_back(mName + " " + what);
}

void LogWidget::Update()
{
    // The base update runs before the entry is logged and before mOnUpdate, so anything the
    // callback logs follows this widget's "update" line.
    Widget::Update();
    ++mUpdates;
    Log("update");
    if (mOnUpdate)
        mOnUpdate();
}

void LogWidget::Draw(Graphics* g)
{
    ++mDraws;
    Log("draw");
    if (mOnDraw)
        mOnDraw(g);
}

void LogWidget::DrawOverlay(Graphics* /*g*/, int priority)
{
    Log("overlay " + std::to_string(priority));
}

void LogWidget::GotFocus()
{
    Widget::GotFocus();
    Log("gotfocus");
}

void LogWidget::LostFocus()
{
    Widget::LostFocus();
    Log("lostfocus");
}

void LogWidget::KeyChar(char c)
{
    Log(std::string("char ") + c);
}

void LogWidget::KeyDown(KeyCode key)
{
    // The entry is logged before the base class handles the key, so it comes before anything the
    // base does with the key.
    Log("keydown " + std::to_string(key));
    Widget::KeyDown(key);
}

void LogWidget::KeyUp(KeyCode key)
{
    Log("keyup " + std::to_string(key));
}

void LogWidget::MouseEnter()
{
    Log("enter");
}

void LogWidget::MouseLeave()
{
    Log("leave");
}

void LogWidget::MouseMove(int x, int y)
{
    Log("move " + std::to_string(x) + "," + std::to_string(y));
}

void LogWidget::MouseDown(int x, int y, int button, int count)
{
    Log("down " + std::to_string(x) + "," + std::to_string(y) + " b" + std::to_string(button) + " n" +
        std::to_string(count));
}

void LogWidget::MouseUp(int x, int y, int button, int count)
{
    Log("up " + std::to_string(x) + "," + std::to_string(y) + " b" + std::to_string(button) + " n" +
        std::to_string(count));
}

void LogWidget::MouseDrag(int x, int y)
{
    Log("drag " + std::to_string(x) + "," + std::to_string(y));
}

void LogWidget::MouseWheel(int delta)
{
    Log("wheel " + std::to_string(delta));
}

bool LogWidget::IsPointVisible(int /*x*/, int /*y*/)
{
    return mPointVisible;
}

WidgetLog LogWith(const WidgetLog& log, const std::string& prefix)
{
    WidgetLog out;
    // This is a plain prefix test: with prefix "a " the entry "a draw" is kept and "ab draw" is
    // not, so include the space to pick out one widget.
    for (const std::string& e : log)
        if (e.compare(0, prefix.size(), prefix) == 0)
            out.push_back(e);
    return out;
}

void BoxFont::DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                         const TRect<int>& /*clipRect*/)
{
    g->PushState();
    g->SetColor(color);
    for (size_t i = 0; i < text.size(); ++i)
        g->FillRect(x + 7 * static_cast<int>(i), y - 9, 6, 9);
    g->PopState();
}

namespace {
bool Within(uint32_t got, uint32_t want, int tolerance)
{
    // Shifts 0, 8 and 16 compare blue, green and red, and the alpha byte is skipped. With a
    // tolerance of 1, 0x102030 and 0x112131 match but 0x102032 does not.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF);
        if (d < -tolerance || d > tolerance)
            return false;
    }
    return true;
}
} // namespace

bool NearColor(uint32_t got, uint32_t want)
{
    return Within(got, want, 1);
}

bool NearScreenColor(uint32_t got, uint32_t want)
{
    return Within(got, want, 2);
}

std::unique_ptr<MemoryImage> SolidImage(int width, int height, uint32_t argb)
{
    std::unique_ptr<MemoryImage> image(new MemoryImage());
    image->Create(width, height);
    for (int i = 0; i < width * height; ++i)
        image->GetBits()[i] = argb;
    image->BitsChanged();
    return image;
}

std::unique_ptr<MemoryImage> CelImage(int celWidth, int celHeight, const std::vector<uint32_t>& colours, bool stacked)
{
    const int count = static_cast<int>(colours.size());
    const int width = stacked ? celWidth : celWidth * count;
    const int height = stacked ? celHeight * count : celHeight;
    std::unique_ptr<MemoryImage> image(new MemoryImage());
    image->Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->GetBits()[y * width + x] = colours[static_cast<size_t>(stacked ? y / celHeight : x / celWidth)];
    image->BitsChanged();
    return image;
}

void ReadyManager(WidgetManager* manager)
{
    // The same rectangle is passed twice, which gives the identity mouse mapping. mAppHasFocus is
    // then set directly.
    manager->Resize(TRect<int>(0, 0, 800, 600), TRect<int>(0, 0, 800, 600));
    manager->mAppHasFocus = true;
}

Canvas::Canvas(int width, int height)
{
    image.Create(width, height);
    // image is declared before g, so it is built first, and on destruction it outlives the
    // Graphics that draws on it.
    g.reset(new Graphics(&image));
}

} // namespace PlixTest
