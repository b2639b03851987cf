#include "framework/graphics/SysFont.h"

#include "framework/graphics/GraphicsServices.h"

namespace Plix {

SysFont::SysFont(const std::string& /*faceName*/, int /*pointSize*/, bool /*bold*/, bool /*italics*/,
                 bool /*underline*/, bool /*useDevCaps*/)
{
    Init(GetGraphicsServices().GetDefaultApp());
}

SysFont::SysFont(PlixAppBase* app, const std::string& /*faceName*/, int /*pointSize*/, int /*script*/, bool /*bold*/,
                 bool /*italics*/, bool /*underline*/)
{
    Init(app);
}

void SysFont::Init(PlixAppBase* app)
{
    mApp = app;
    mHFont = nullptr;
    mDrawShadow = false;
    mSimulateBold = false;
    mAscent = 10;
    mHeight = 20;
}

SysFont::~SysFont() {}

int SysFont::StringWidth(const std::string& /*text*/)
{
    return 0;
}

void SysFont::DrawString(Graphics* /*g*/, int /*x*/, int /*y*/, const std::string& /*text*/, const Color& /*color*/,
                         const TRect<int>& /*clipRect*/)
{}

Font* SysFont::Duplicate()
{
    return new SysFont(*this);
}

ImageFont* SysFont::CreateImageFont()
{
    return nullptr;
}

} // namespace Plix
