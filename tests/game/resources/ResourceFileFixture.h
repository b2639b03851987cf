// A fixture for tests that load resource files through the framework's
// resource manager: a test display, the image decoders, a scratch working
// folder, resource services over them with a recording sound manager, font
// layer images read from files, and resource globals put back to zero.
#pragma once

#include <memory>

#include "framework/graphics/ImageLib.h"
#include "support/NativeDisplayTestSupport.h"
#include "support/ResourceTestKit.h"

#include "ResourceIdTestKit.h"

namespace ResourceIdTestKit {

class ResourceFileFixture : public PlixTest::DisplayFixture {
protected:
    void SetUp() override
    {
        mServices.reset(new Plix::ResourceTestKit::FileGraphicsServices());
        UseDisplay(PlixTest::Format::RGB888);
        Plix::ImageLib::EnableAllDecoders();
        Plix::gNeedRecalcVariableToIdMap = false;
        mWork.reset(new Plix::ResourceTestKit::WorkDir());
        mResServices.reset(new Plix::ResourceTestKit::TestResourceServices(mDisplay.get()));
        mResServices->mSoundManager = &mSounds;
    }

    // Whatever holds the services (a manager, an application) must be gone first.
    void TearDown() override
    {
        mResServices.reset();
        mWork.reset();
        DisplayFixture::TearDown();
    }

    GlobalsReset mReset;
    Plix::ResourceTestKit::RecordingSoundManager mSounds;
    std::unique_ptr<Plix::ResourceTestKit::WorkDir> mWork;
    std::unique_ptr<Plix::ResourceTestKit::TestResourceServices> mResServices;
};

} // namespace ResourceIdTestKit
