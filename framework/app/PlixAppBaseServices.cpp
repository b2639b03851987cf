// Services of the application object that the rest of the system calls: file
// reading and writing that demo recording and playback reproduce, the
// report of resource errors, loading of the resource manifest, and the
// shortcuts for sound effects and the music interface.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/app/DemoCommands.h"
#include "framework/app/MusicInterface.h"
#include "framework/app/PlixAppBase.h"
#include "framework/app/ResourceManager.h"
#include "framework/app/SoundInstance.h"
#include "framework/app/SoundManager.h"
#include "framework/foundation/Common.h"

namespace Plix {

namespace {
// The most that the size of a file reserves before reading it.
const long kMaxReserve = 64L << 20;
} // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes->clear();
    // The size found by seeking only reserves (a folder reports a made-up
    // size); the reading goes to the end of what is there.
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size > 0)
            bytes->reserve(static_cast<size_t>(std::min<long>(size, kMaxReserve)));
        std::fseek(f, 0, SEEK_SET);
    }
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        bytes->insert(bytes->end(), chunk, chunk + got);
        if (bytes->size() > static_cast<size_t>(INT32_MAX))
            break;
    }
    bool ok = !std::ferror(f) && bytes->size() <= static_cast<size_t>(INT32_MAX);
    std::fclose(f);
    return ok;
}

// ---- File services ----

bool PlixAppBase::WriteBytesToFile(const std::string& path, const void* data, uint32_t size)
{
    bool result = false;
    // Playback writes nothing: the demo tells whether the write succeeded.
    if (DemoReplayResult(DEMO_FILE_WRITE, &result))
        return result;
    MakeWritable(path);
    result = WriteFileReplacing(path, data, size);
    DemoRecordResult(DEMO_FILE_WRITE, result);
    return result;
}

bool PlixAppBase::WriteBufferToFile(const std::string& path, const Buffer* buffer)
{
    return WriteBytesToFile(path, buffer->GetDataPtr(), static_cast<uint32_t>(buffer->GetDataLen()));
}

bool PlixAppBase::ReadBufferFromFile(const std::string& path, Buffer* buffer, bool dontWriteToDemo)
{
    bool result = false;
    if (!dontWriteToDemo && DemoReplayFileRead(buffer, &result))
        return result;
    std::vector<uint8_t> bytes;
    result = ReadWholeFile(path, &bytes);
    if (result) {
        buffer->Clear();
        buffer->SetData(bytes);
    }
    if (!dontWriteToDemo)
        DemoRecordFileRead(result, buffer);
    return result;
}

bool PlixAppBase::FileExists(const std::string& path)
{
    bool result = false;
    if (DemoReplayResult(DEMO_FILE_EXISTS, &result))
        return result;
    FILE* f = std::fopen(path.c_str(), "rb");
    result = f != nullptr;
    if (f)
        std::fclose(f);
    DemoRecordResult(DEMO_FILE_EXISTS, result);
    return result;
}

bool PlixAppBase::EraseFile(const std::string& path)
{
    // A demo being played never deletes the viewer's files.
    if (mPlayingDemo)
        return true;
    return FileDelete(path);
}

// ---- Resources ----

void PlixAppBase::ShowResourceError(bool doExit)
{
    std::string text = mResourceManager ? mResourceManager->GetErrorText() : std::string();
    if (IsMainThread()) {
        Popup(text, false);
    } else {
        // Shown when the main thread shuts down.
        std::lock_guard<std::mutex> hold(mShutdownMessageLock);
        mShutdownMessage = text;
    }
    if (doExit)
        DoExit(1);
}

bool PlixAppBase::LoadResourceManifest()
{
    if (mResourceManager && mResourceManager->ParseResourcesFile("properties/resources.xml"))
        return true;
    ShowResourceError(true);
    return false;
}

// ---- Sound ----

void PlixAppBase::PlaySample(int soundId)
{
    if (!mSoundManager)
        return;
    SoundInstance* instance = mSoundManager->GetSoundInstance(static_cast<unsigned int>(soundId));
    if (instance)
        instance->Play(false, true);
}

void PlixAppBase::PlaySample(int soundId, int pan)
{
    if (!mSoundManager)
        return;
    SoundInstance* instance = mSoundManager->GetSoundInstance(static_cast<unsigned int>(soundId));
    if (instance) {
        instance->SetPan(pan);
        instance->Play(false, true);
    }
}

MusicInterface* PlixAppBase::CreateMusicInterface()
{
    // Without sound a plain interface, which plays nothing, stands in.
    if (mNoSoundNeeded)
        return new MusicInterface();
    return mPlatform->CreateMusicInterface();
}

} // namespace Plix
