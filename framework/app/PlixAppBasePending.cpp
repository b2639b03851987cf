// Operations of the application object that belong to its settings and
// command line, frame drawing, screen modes and cursors, diagnostics, demos,
// and the sound, music, resource and image services. Each has only the least
// body the start-up, main loop and shutdown need; the complete versions
// replace this file.
#include <cstdio>

#include "app/AppImageServices.h"
#include "app/PlixAppBase.h"
#include "foundation/Common.h"
#include "foundation/MTRand.h"
#include "graphics/NativeDisplay.h"
#include "widgets/WidgetManager.h"

namespace Plix {

// ---- Construction and destruction of owned services ----

void PlixAppBase::CreateServices() {}

void PlixAppBase::DeleteSoundServices() {}

void PlixAppBase::DeleteResourceManager() {}

SoundManager* PlixAppBase::CreateSilentSoundManager() { return nullptr; }

void PlixAppBase::UpdateMusic() {}

void PlixAppBase::StopAllMusic() {}

void PlixAppBase::StopAllSounds() {}

// ---- Settings and command line ----

double PlixAppBase::GetMusicVolume() { return mMusicVolume; }

double PlixAppBase::GetSfxVolume() { return mSfxVolume; }

bool PlixAppBase::IsMuted() { return mMuteCount > 0; }

void PlixAppBase::SetMusicVolume(double volume) { mMusicVolume = volume; }

void PlixAppBase::SetSfxVolume(double volume) { mSfxVolume = volume; }

void PlixAppBase::Mute(bool autoMute)
{
    ++mMuteCount;
    if (autoMute)
        ++mAutoMuteCount;
}

void PlixAppBase::Unmute(bool autoMute)
{
    if (mMuteCount <= 0)
        return;
    --mMuteCount;
    if (autoMute)
        --mAutoMuteCount;
}

// ---- Frame drawing, memory images and shared images ----

void PlixAppBase::ReInitImages() {}

void PlixAppBase::DeleteNativeImageData() {}

void PlixAppBase::DeleteExtraImageData() {}

NativeImage* PlixAppBase::GetImage(const std::string& /*fileName*/, bool /*commitBits*/) { return nullptr; }

SharedImageRef PlixAppBase::GetSharedImage(const std::string& fileName, const std::string& variant, bool* isNew)
{
    if (!mSharedImageMap) {
        if (isNew)
            *isNew = false;
        return SharedImageRef();
    }
    return mSharedImageMap->GetSharedImage(fileName, variant, isNew);
}

void PlixAppBase::CleanSharedImages()
{
    if (mSharedImageMap)
        mSharedImageMap->CleanSharedImages();
}

void PlixAppBase::AddMemoryImage(MemoryImage* image)
{
    if (mImageServices)
        mImageServices->AddMemoryImage(this, image);
}

void PlixAppBase::RemoveMemoryImage(MemoryImage* image)
{
    if (mImageServices)
        mImageServices->RemoveMemoryImage(this, image);
}

void PlixAppBase::Remove3DData(MemoryImage* image)
{
    if (mDDInterface)
        mDDInterface->Remove3DData(image);
}

// ---- Screen modes, window and cursors ----

// ---- Debug keys, diagnostics and application services ----

bool PlixAppBase::DebugKeyDown(int /*key*/) { return false; }

void PlixAppBase::DumpPalInfo() {}

void PlixAppBase::SEHOccured() { mSEHOccured = true; }

std::string PlixAppBase::GetGameSEHInfo() { return std::string(); }

void PlixAppBase::ShowResourceError(bool doExit)
{
    if (doExit)
        DoExit(1);
}

bool PlixAppBase::LoadResourceManifest() { return true; }

bool PlixAppBase::WriteBytesToFile(const std::string& path, const void* data, uint32_t size)
{
    FILE* f = std::fopen(path.c_str(), "w+b");
    if (!f)
        return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

bool PlixAppBase::WriteBufferToFile(const std::string& path, const Buffer* buffer)
{
    return WriteBytesToFile(path, buffer->GetDataPtr(), static_cast<uint32_t>(buffer->GetDataLen()));
}

bool PlixAppBase::ReadBufferFromFile(const std::string& path, Buffer* buffer, bool /*dontWriteToDemo*/)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(f);
    buffer->Clear();
    buffer->SetData(bytes);
    return true;
}

bool PlixAppBase::FileExists(const std::string& path) { return Plix::FileExists(path); }

bool PlixAppBase::EraseFile(const std::string& path) { return FileDelete(path); }

void PlixAppBase::PlaySample(int /*soundId*/) {}

void PlixAppBase::PlaySample(int /*soundId*/, int /*pan*/) {}

MusicInterface* PlixAppBase::CreateMusicInterface()
{
    return mNoSoundNeeded ? nullptr : mPlatform->CreateMusicInterface();
}

// ---- Demos ----

void PlixAppBase::DemoRecordWindowMessage(int /*type*/, int /*value*/, int /*x*/, int /*y*/) {}

void PlixAppBase::WriteDemoTimingBlock() {}

void PlixAppBase::ProcessDemo() {}

bool PlixAppBase::HandleDemoKeyPress(char /*key*/) { return false; }

bool PlixAppBase::ReadDemoBuffer(std::string& error)
{
    error = "Demo file not found: " + mDemoFileName;
    return false;
}

void PlixAppBase::WriteDemoBuffer() {}

bool PlixAppBase::PrepareDemoCommand(bool /*required*/) { return false; }

void PlixAppBase::DemoSyncRefreshRate() {}

void PlixAppBase::CalculateDemoTimeLeft() {}

void PlixAppBase::DemoDoRecNum(int /*num*/) {}

void PlixAppBase::DemoDoPlayNum(int /*num*/) {}

} // namespace Plix
