// Demo recording and playback. A recording writes every event the
// application handles, and the results of file, registry and
// synchronisation calls, into a bit stream of commands stamped with the
// update count; playback with the same random seed feeds them back, so the
// run is reproduced update for update (see DemoCommands.h and DemoFile.h).
//
// The stream starts at Init's demo set-up: calls made before it act on the
// real files and registry in both modes and are not recorded. Only the main
// thread's calls take part.
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/app/DemoCommands.h"
#include "framework/app/DemoFile.h"
#include "framework/app/FPSOverlay.h"
#include "framework/app/PlixAppBase.h"
#include "framework/foundation/Common.h"
#include "framework/foundation/Trace.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/NativeImage.h"
#include "framework/widgets/KeyCode.h"
#include "framework/widgets/WidgetManager.h"

namespace Plix {

namespace {

// After the last command only the last byte's padding (fewer bits) is left.
const int64_t kPaddingBits = 8;
// A short mouse step covers -31..31 in each direction.
const int kMaxMouseStep = 31;
// Absolute mouse coordinates have 12 bits.
const int kMaxMouseCoord = 4095;
const int kWheelDelta = 120;
// Times the fast-forward keys "4" to "9" leave before the end, in ms.
const int kFastForwardLeftMs[] = {120000, 90000, 60000, 30000, 10000, 5000};
const double kSpeedStep = 1.5;
// The longest a due synchronisation command may wait for its call.
const uint32_t kMaxDemoStallMs = 5000;
// The time-left image, as wide as the frame-rate image.
const int kTimeLeftImageWidth = 50;

int64_t BitsLeft(const Buffer& buffer)
{
    return static_cast<int64_t>(buffer.GetDataLenBits()) - buffer.mReadBitPos;
}

// A name taken as it is: a drive path ("c:...", "x:\...") or, on this
// platform, an absolute path; any other lies in the settings folder.
bool IsAbsoluteDemoName(const std::string& name)
{
    return (name.size() > 1 && (name[1] == ':' || (name.size() > 2 && name[2] == '\\'))) ||
           (!name.empty() && name[0] == '/');
}

} // namespace

// ---- Recording ----

bool PlixAppBase::IsDemoRecording()
{
    return mRecordingDemo && IsMainThread();
}

void PlixAppBase::StartDemoRecording()
{
    // Whatever was written before the set-up cannot be replayed: playback
    // loads its stream only here.
    mDemoBuffer.Clear();
    mDemoCmdNum = 0;
    mLastDemoUpdateCnt = mUpdateCount;
    mLastDemoMouseX = 0;
    mLastDemoMouseY = 0;
    mDemoMarkerList.clear();
    // Playback seeds the generator at this point too.
    mDemoSeed = mTimeSource->GetTicks();
    SRand(mDemoSeed);
    mDemoRecordingStarted = true;
}

void PlixAppBase::WriteDemoTimingBlock()
{
    int gap = mUpdateCount - mLastDemoUpdateCnt;
    while (gap > DEMO_MAX_TIME) {
        mDemoBuffer.WriteNumBits(DEMO_MAX_TIME, DEMO_TIME_BITS);
        mDemoBuffer.WriteNumBits(0, 1);
        mDemoBuffer.WriteNumBits(DEMO_PADDING, DEMO_LONG_CODE_BITS);
        mLastDemoUpdateCnt += DEMO_MAX_TIME;
        gap -= DEMO_MAX_TIME;
        ++mDemoCmdNum;
    }
    mDemoBuffer.WriteNumBits(std::max(gap, 0), DEMO_TIME_BITS);
    mLastDemoUpdateCnt = mUpdateCount;
    ++mDemoCmdNum;
}

void PlixAppBase::WriteDemoLongHeader(int code)
{
    WriteDemoTimingBlock();
    mDemoBuffer.WriteNumBits(0, 1);
    mDemoBuffer.WriteNumBits(code, DEMO_LONG_CODE_BITS);
}

void PlixAppBase::WriteDemoShortHeader(int code)
{
    WriteDemoTimingBlock();
    mDemoBuffer.WriteNumBits(1, 1);
    mDemoBuffer.WriteNumBits(code, DEMO_SHORT_CODE_BITS);
}

void PlixAppBase::DemoRecordWindowMessage(int type, int value, int x, int y)
{
    if (!IsDemoRecording())
        return;
    switch (type) {
    case WINEVENT_LBUTTONDOWN:
    case WINEVENT_RBUTTONDOWN:
    case WINEVENT_MBUTTONDOWN:
    case WINEVENT_LBUTTONDBLCLK:
    case WINEVENT_RBUTTONDBLCLK:
    case WINEVENT_LBUTTONUP:
    case WINEVENT_RBUTTONUP:
    case WINEVENT_MBUTTONUP:
    case WINEVENT_MOUSEMOVE: {
        int dx = x - mLastDemoMouseX;
        int dy = y - mLastDemoMouseY;
        if (dx < -kMaxMouseStep || dx > kMaxMouseStep || dy < -kMaxMouseStep || dy > kMaxMouseStep) {
            // 12 unsigned bits: a position outside 0..4095 is stored at the
            // nearest edge, and the edge is what playback continues from.
            x = std::min(std::max(x, 0), kMaxMouseCoord);
            y = std::min(std::max(y, 0), kMaxMouseCoord);
            WriteDemoLongHeader(DEMO_MOUSE_MOVE_ABS);
            mDemoBuffer.WriteNumBits(x, 12);
            mDemoBuffer.WriteNumBits(y, 12);
        } else if (dx != 0 || dy != 0) {
            WriteDemoShortHeader(DEMO_SHORT_MOUSE_MOVE);
            mDemoBuffer.WriteNumBits(dx, 6);
            mDemoBuffer.WriteNumBits(dy, 6);
        }
        mLastDemoMouseX = x;
        mLastDemoMouseY = y;
        bool down;
        int clicks;
        if (DemoClickOfEvent(type, &down, &clicks)) {
            WriteDemoShortHeader(DEMO_SHORT_MOUSE_BUTTON);
            mDemoBuffer.WriteNumBits(down ? 1 : 0, 1);
            mDemoBuffer.WriteNumBits(clicks, 3);
        }
        break;
    }
    case WINEVENT_ACTIVATE:
        WriteDemoLongHeader(DEMO_ACTIVATE);
        mDemoBuffer.WriteBoolean(value == 0);
        break;
    case WINEVENT_KEYDOWN:
    case WINEVENT_SYSKEYDOWN:
        WriteDemoLongHeader(DEMO_KEY_DOWN);
        mDemoBuffer.WriteNumBits(value, 8);
        break;
    case WINEVENT_KEYUP:
    case WINEVENT_SYSKEYUP:
        WriteDemoLongHeader(DEMO_KEY_UP);
        mDemoBuffer.WriteNumBits(value, 8);
        break;
    case WINEVENT_CHAR: {
        bool wide = value < 0 || value > 255;
        WriteDemoLongHeader(DEMO_KEY_CHAR);
        mDemoBuffer.WriteNumBits(wide ? 1 : 0, 1);
        mDemoBuffer.WriteNumBits(value, wide ? 16 : 8);
        break;
    }
    case WINEVENT_CLOSE: WriteDemoLongHeader(DEMO_CLOSE); break;
    case WINEVENT_MOUSEWHEEL:
        WriteDemoLongHeader(DEMO_MOUSE_WHEEL);
        mDemoBuffer.WriteNumBits(value / kWheelDelta, 8);
        break;
    case WINEVENT_SETFOCUS:
        // The focus state the handling acts on: the flag is set when an event
        // arrives, so a focus event queued behind this one already counts.
        WriteDemoLongHeader(DEMO_FOCUS);
        mDemoBuffer.WriteNumBits(mHasFocus ? 1 : 0, 1);
        break;
    default: break; // timer events are not recorded
    }
}

void PlixAppBase::DemoRecordResult(int code, bool result)
{
    if (!IsDemoRecording())
        return;
    WriteDemoLongHeader(code);
    mDemoBuffer.WriteNumBits(result ? 1 : 0, 1);
}

void PlixAppBase::DemoRecordRegistryRead(bool result, const uint32_t* type, const uint8_t* data, const uint32_t* len)
{
    if (!IsDemoRecording())
        return;
    DemoRecordResult(DEMO_REGISTRY_READ, result);
    if (!result)
        return;
    uint32_t size = len ? *len : 0;
    mDemoBuffer.WriteLong(static_cast<int32_t>(type ? *type : 0));
    mDemoBuffer.WriteLong(static_cast<int32_t>(size));
    // A successful read copied the whole value; a size query copied nothing
    // and leaves zeros in its place.
    if (data)
        mDemoBuffer.WriteBytes(data, static_cast<int>(size));
    else
        for (uint32_t i = 0; i < size; ++i)
            mDemoBuffer.WriteByte(0);
}

void PlixAppBase::DemoRecordRegistrySubKeys(bool result, const std::vector<std::string>* subKeys)
{
    if (!IsDemoRecording())
        return;
    DemoRecordResult(DEMO_REGISTRY_GET_SUBKEYS, result);
    if (!result)
        return;
    mDemoBuffer.WriteLong(subKeys ? static_cast<int32_t>(subKeys->size()) : 0);
    if (subKeys)
        for (const std::string& name : *subKeys)
            mDemoBuffer.WriteString(name);
}

void PlixAppBase::DemoRecordFileRead(bool result, const Buffer* buffer)
{
    if (!IsDemoRecording())
        return;
    DemoRecordResult(DEMO_FILE_READ, result);
    if (!result)
        return;
    int len = buffer->GetDataLen();
    mDemoBuffer.WriteLong(len);
    mDemoBuffer.WriteBytes(buffer->GetDataPtr(), len);
}

void PlixAppBase::DemoSyncRefreshRate()
{
    if (IsDemoReplaying()) {
        // Taken where it was written, so that the calls after it stay in order.
        DemoReadVideoData();
        return;
    }
    if (!IsDemoRecording())
        return;
    WriteDemoLongHeader(DEMO_VIDEO_DATA);
    mDemoBuffer.WriteBoolean(mIsWindowed);
    mDemoBuffer.WriteByte(static_cast<uint8_t>(std::min(std::max(mSyncRefreshRate, 0), 255)));
}

void PlixAppBase::DemoAddMarker(const std::string& name)
{
    if (IsDemoRecording())
        mDemoMarkerList.push_back(std::make_pair(name, mUpdateCount));
    else if (mPlayingDemo)
        mFastForwardToMarker = false; // the marker's place is reached
}

// ---- Playback ----

bool PlixAppBase::IsDemoReplaying()
{
    return mPlayingDemo && mDemoBuffer.GetDataLenBits() > 0 && IsMainThread();
}

bool PlixAppBase::DemoEnded()
{
    return mManualShutdown || (mDemoNeedsCommand && BitsLeft(mDemoBuffer) < kPaddingBits);
}

bool PlixAppBase::PrepareDemoCommand(bool /*required*/)
{
    if (mDemoNeedsCommand) {
        // Padding commands only carry time: they are passed over here.
        for (;;) {
            if (BitsLeft(mDemoBuffer) < kPaddingBits)
                return false;
            mLastDemoUpdateCnt += mDemoBuffer.ReadNumBits(DEMO_TIME_BITS, false);
            mDemoIsShortCmd = mDemoBuffer.ReadNumBits(1, false) == 1;
            mDemoCmdOrder =
                mDemoBuffer.ReadNumBits(mDemoIsShortCmd ? DEMO_SHORT_CODE_BITS : DEMO_LONG_CODE_BITS, false);
            ++mDemoCmdNum;
            if (mDemoIsShortCmd || mDemoCmdOrder != DEMO_PADDING)
                break;
        }
        mDemoNeedsCommand = false;
        mDemoNextUpdateNum = mLastDemoUpdateCnt;
    }
    return mUpdateCount == mLastDemoUpdateCnt;
}

void PlixAppBase::DropDemo()
{
    std::fprintf(stderr, "Demo playback stops at command %d: this run no longer follows the demo.\n", mDemoCmdNum);
    mDemoBuffer.mReadBitPos = mDemoBuffer.GetDataLenBits();
    mDemoNeedsCommand = true;
    mDemoNextUpdateNum = -1;
}

bool PlixAppBase::TakeDemoCommand(int code)
{
    if (DemoEnded())
        return false;
    bool due = PrepareDemoCommand(true);
    if (mDemoNeedsCommand)
        return false; // only padding was left
    if (!due || mDemoIsShortCmd || mDemoCmdOrder != code) {
        DropDemo();
        return false;
    }
    mDemoNeedsCommand = true;
    return true;
}

void PlixAppBase::DemoCommandDone()
{
    if (DemoEnded())
        mDemoNextUpdateNum = -1;
    else
        PrepareDemoCommand(false);
}

bool PlixAppBase::DemoReplayResult(int code, bool* result)
{
    if (!IsDemoReplaying())
        return false;
    *result = true;
    if (TakeDemoCommand(code)) {
        *result = mDemoBuffer.ReadNumBits(1, false) != 0;
        DemoCommandDone();
    }
    return true;
}

bool PlixAppBase::DemoReplayRegistryRead(uint32_t* type, uint8_t* data, uint32_t* len, bool* result)
{
    if (!IsDemoReplaying())
        return false;
    // Once the demo has ended a read finds nothing (an answer of true would
    // hand the caller a value that was never read).
    *result = false;
    if (!TakeDemoCommand(DEMO_REGISTRY_READ))
        return true;
    *result = mDemoBuffer.ReadNumBits(1, false) != 0;
    if (*result) {
        uint32_t recordedType = static_cast<uint32_t>(mDemoBuffer.ReadLong());
        std::vector<uint8_t> bytes;
        mDemoBuffer.ReadBuffer(&bytes);
        if (type)
            *type = recordedType;
        if (len) {
            if (data && !bytes.empty())
                std::memcpy(data, bytes.data(), std::min<size_t>(*len, bytes.size()));
            *len = static_cast<uint32_t>(bytes.size());
        }
    }
    DemoCommandDone();
    return true;
}

bool PlixAppBase::DemoReplayRegistrySubKeys(std::vector<std::string>* subKeys, bool* result)
{
    if (!IsDemoReplaying())
        return false;
    *result = true;
    if (subKeys)
        subKeys->clear();
    if (!TakeDemoCommand(DEMO_REGISTRY_GET_SUBKEYS))
        return true;
    *result = mDemoBuffer.ReadNumBits(1, false) != 0;
    if (*result) {
        int32_t count = mDemoBuffer.ReadLong();
        // Each name takes 16 bits at least.
        if (count < 0 || 16 * static_cast<int64_t>(count) > BitsLeft(mDemoBuffer)) {
            DropDemo();
            return true;
        }
        for (int32_t i = 0; i < count; ++i) {
            std::string name = mDemoBuffer.ReadString();
            if (subKeys)
                subKeys->push_back(name);
        }
    }
    DemoCommandDone();
    return true;
}

bool PlixAppBase::DemoReplayFileRead(Buffer* buffer, bool* result)
{
    if (!IsDemoReplaying())
        return false;
    *result = false;
    if (!TakeDemoCommand(DEMO_FILE_READ))
        return true;
    *result = mDemoBuffer.ReadNumBits(1, false) != 0;
    if (*result) {
        std::vector<uint8_t> bytes;
        mDemoBuffer.ReadBuffer(&bytes);
        buffer->Clear();
        buffer->SetData(bytes);
    }
    DemoCommandDone();
    return true;
}

void PlixAppBase::DemoReadVideoData()
{
    if (!IsDemoReplaying() || DemoEnded())
        return;
    // Only a screen-mode command that is due now is taken; anything else
    // belongs to later calls.
    if (!PrepareDemoCommand(true) || mDemoNeedsCommand || mDemoIsShortCmd || mDemoCmdOrder != DEMO_VIDEO_DATA)
        return;
    mDemoNeedsCommand = true;
    mIsWindowed = mDemoBuffer.ReadBoolean();
    mSyncRefreshRate = mDemoBuffer.ReadByte();
    DemoCommandDone();
}

void PlixAppBase::DemoDeliverMouse(int clicks, bool down)
{
    if (mSEHOccured)
        return;
    int x = mLastDemoMouseX;
    int y = mLastDemoMouseY;
    mWidgetManager->RemapMouse(x, y);
    mWidgetManager->MouseMove(x, y);
    if (clicks == 0)
        return;
    if (down)
        mWidgetManager->MouseDown(x, y, clicks);
    else
        mWidgetManager->MouseUp(x, y, clicks);
}

bool PlixAppBase::RunDemoEvent()
{
    Buffer& in = mDemoBuffer;
    // Each body is read and the command marked done before the event is
    // delivered: a handler that replays calls of its own reads on from there.
    if (mDemoIsShortCmd) {
        if (mDemoCmdOrder == DEMO_SHORT_MOUSE_MOVE) {
            int dx = in.ReadNumBits(6, true);
            int dy = in.ReadNumBits(6, true);
            mDemoNeedsCommand = true;
            mLastDemoMouseX += dx;
            mLastDemoMouseY += dy;
            DemoDeliverMouse(0, false);
        } else {
            bool down = in.ReadNumBits(1, false) != 0;
            int clicks = in.ReadNumBits(3, true);
            mDemoNeedsCommand = true;
            if (DemoIsValidClick(down, clicks))
                DemoDeliverMouse(clicks, down);
        }
        return true;
    }

    switch (mDemoCmdOrder) {
    case DEMO_MOUSE_MOVE_ABS:
        mLastDemoMouseX = in.ReadNumBits(12, false);
        mLastDemoMouseY = in.ReadNumBits(12, false);
        mDemoNeedsCommand = true;
        DemoDeliverMouse(0, false);
        break;
    case DEMO_FOCUS:
        mHasFocus = in.ReadNumBits(1, false) != 0;
        mDemoNeedsCommand = true;
        if (!mSEHOccured && !mShutdown) {
            RehupFocus();
            if (mHasFocus && !mIsWindowed)
                mWidgetManager->MarkAllDirty();
        }
        break;
    case DEMO_ACTIVATE: {
        bool deactivated = in.ReadBoolean();
        mDemoNeedsCommand = true;
        mDeactivated = deactivated;
        if (!mShutdown)
            SetMinimized(deactivated);
        break;
    }
    case DEMO_KEY_DOWN: {
        int key = in.ReadNumBits(8, false);
        mDemoNeedsCommand = true;
        DeliverKeyDown(key);
        break;
    }
    case DEMO_KEY_UP: {
        int key = in.ReadNumBits(8, false);
        mDemoNeedsCommand = true;
        mWidgetManager->KeyUp(static_cast<KeyCode>(key));
        break;
    }
    case DEMO_KEY_CHAR: {
        bool wide = in.ReadNumBits(1, false) != 0;
        int ch = in.ReadNumBits(wide ? 16 : 8, false);
        mDemoNeedsCommand = true;
        mWidgetManager->KeyChar(static_cast<char>(ch));
        break;
    }
    case DEMO_CLOSE:
        mDemoNeedsCommand = true;
        Shutdown();
        break;
    case DEMO_MOUSE_ENTER:
        mDemoNeedsCommand = true;
        mMouseIn = true;
        EnforceCursor();
        break;
    case DEMO_MOUSE_EXIT: {
        mDemoNeedsCommand = true;
        int x = mLastDemoMouseX;
        int y = mLastDemoMouseY;
        mWidgetManager->RemapMouse(x, y);
        mWidgetManager->MouseExit(x, y);
        mMouseIn = false;
        EnforceCursor();
        break;
    }
    case DEMO_LOADING_COMPLETED:
        mDemoNeedsCommand = true;
        mDemoLoadingCompleted = true;
        break;
    case DEMO_MOUSE_WHEEL: {
        int steps = in.ReadNumBits(8, true);
        mDemoNeedsCommand = true;
        mWidgetManager->MouseWheel(steps);
        break;
    }
    case DEMO_VIDEO_DATA: {
        bool windowed = in.ReadBoolean();
        int rate = in.ReadByte();
        mDemoNeedsCommand = true;
        mIsWindowed = windowed;
        mSyncRefreshRate = rate;
        break;
    }
    default: return false;
    }
    return true;
}

void PlixAppBase::ProcessDemo()
{
    if (!IsDemoReplaying())
        return;
    bool waiting = false;
    while (!DemoEnded()) {
        if (!PrepareDemoCommand(false)) {
            // A command whose update has passed was never taken by its call.
            if (!mDemoNeedsCommand && mLastDemoUpdateCnt < mUpdateCount)
                DropDemo();
            break;
        }
        if (!RunDemoEvent()) {
            waiting = true;
            break;
        }
    }

    // A due synchronisation command holds the updates back until its call
    // takes it. One that no call takes while the run goes on (not paused, not
    // minimized, not waiting for the loading thread) means this run left the
    // recorded one, or the demo is damaged: the rest is dropped rather than
    // the run standing still for ever.
    uint32_t now = mTimeSource->GetTicks();
    bool held = mDemoPaused || mMinimized || mLoadingThreadCompleted != mDemoLoadingCompleted;
    if (!waiting || held || mDemoStallCmd != mDemoCmdNum) {
        mDemoStallCmd = waiting ? mDemoCmdNum : -1;
        mDemoStallStart = now;
    } else if (now - mDemoStallStart > kMaxDemoStallMs) {
        DropDemo();
    }

    if (DemoEnded()) {
        // Past the end the run goes on by itself: loading completes when the
        // loading thread does, and there is no marker left to run to.
        mDemoNextUpdateNum = -1;
        mDemoLoadingCompleted = mDemoLoadingCompleted || mLoadingThreadFinished;
        mFastForwardToMarker = false;
    } else if (!mDemoNeedsCommand) {
        mDemoNextUpdateNum = mLastDemoUpdateCnt;
    }
}

// ---- Synchronisation calls ----

void PlixAppBase::DemoSyncBuffer(Buffer* buffer)
{
    if (IsDemoReplaying()) {
        if (!TakeDemoCommand(DEMO_SYNC_BUFFER))
            return; // the live value stays
        std::vector<uint8_t> bytes;
        mDemoBuffer.ReadBuffer(&bytes);
        buffer->Clear();
        buffer->SetData(bytes);
        DemoCommandDone();
    } else if (IsDemoRecording()) {
        WriteDemoLongHeader(DEMO_SYNC_BUFFER);
        int len = buffer->GetDataLen();
        mDemoBuffer.WriteLong(len);
        mDemoBuffer.WriteBytes(buffer->GetDataPtr(), len);
    }
}

void PlixAppBase::DemoSyncInt(int& value)
{
    Buffer buffer;
    buffer.WriteLong(value);
    DemoSyncBuffer(&buffer);
    buffer.SeekFront();
    value = buffer.ReadLong();
}

void PlixAppBase::DemoSyncBool(bool& value)
{
    Buffer buffer;
    buffer.WriteBoolean(value);
    DemoSyncBuffer(&buffer);
    buffer.SeekFront();
    value = buffer.ReadBoolean();
}

void PlixAppBase::DemoSyncString(std::string& value)
{
    Buffer buffer;
    buffer.WriteString(value);
    DemoSyncBuffer(&buffer);
    buffer.SeekFront();
    value = buffer.ReadString();
}

bool PlixAppBase::DemoAssertIntEqual(int value)
{
    if (IsDemoReplaying()) {
        if (!TakeDemoCommand(DEMO_ASSERT_INT_EQUAL))
            return true;
        int recorded = mDemoBuffer.ReadLong();
        DemoCommandDone();
        if (recorded != value) {
            DropDemo();
            return false;
        }
    } else if (IsDemoRecording()) {
        WriteDemoLongHeader(DEMO_ASSERT_INT_EQUAL);
        mDemoBuffer.WriteLong(value);
    }
    return true;
}

bool PlixAppBase::DemoAssertStringEqual(const std::string& value)
{
    if (IsDemoReplaying()) {
        if (!TakeDemoCommand(DEMO_ASSERT_STRING_EQUAL))
            return true;
        std::string recorded = mDemoBuffer.ReadString();
        DemoCommandDone();
        if (recorded != value) {
            DropDemo();
            return false;
        }
    } else if (IsDemoRecording()) {
        WriteDemoLongHeader(DEMO_ASSERT_STRING_EQUAL);
        mDemoBuffer.WriteString(value);
    }
    return true;
}

// ---- The demo file ----

void PlixAppBase::WriteDemoBuffer()
{
    // A recording whose stream never started (Init did not reach the demo
    // set-up) has nothing to play back.
    if (!mRecordingDemo || !mDemoRecordingStarted)
        return;
    DemoFile file;
    file.mSeed = mDemoSeed;
    file.mAppId = mProdName;
    file.mMarkers = mDemoMarkerList;
    file.mEndUpdateCount = mUpdateCount;
    file.mCommands.assign(mDemoBuffer.mData.begin(), mDemoBuffer.mData.begin() + mDemoBuffer.GetDataLen());
    std::vector<uint8_t> bytes = file.Write();
    // A demo that cannot be written is reported; the run is not disturbed.
    std::string error;
    if (!WriteFileReplacing(mDemoFileName, bytes.data(), bytes.size(), &error))
        ReportWriteFailure(mDemoFileName, error);
}

bool PlixAppBase::ReadDemoBuffer(std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(mDemoFileName, &bytes)) {
        error = "Demo file not found: " + mDemoFileName;
        return false;
    }
    DemoFile file;
    // The product word identifies the program that recorded the demo.
    if (!file.Read(bytes.data(), bytes.size(), mProdName, &error))
        return false;

    mDemoSeed = file.mSeed;
    SRand(file.mSeed);
    mDemoMarkerList = file.mMarkers;
    mDemoLength = file.mEndUpdateCount;
    mDemoBuffer.Clear();
    mDemoBuffer.SetData(file.mCommands);
    mDemoBuffer.SeekFront();
    mLastDemoUpdateCnt = mUpdateCount;
    mDemoCmdNum = 0;
    mDemoNeedsCommand = true;
    mLastDemoMouseX = 0;
    mLastDemoMouseY = 0;
    mDemoLoadingCompleted = false;
    PrepareDemoCommand(false);
    return true;
}

// ---- Numbered demo files ----

int GetMaxDemoFileNum(const std::string& prefix, int /*maxFiles*/, bool /*forRecording*/)
{
    std::string path = GetAppDataFolder() + prefix;
    std::string dir = GetFileDir(path, true);
    std::string base = path.substr(dir.size());
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return 0;
    int best = 0;
    while (dirent* entry = readdir(d)) {
        std::string name = entry->d_name;
        const std::string ext = ".dmo";
        if (name.size() <= base.size() + ext.size() || name.compare(0, base.size(), base) != 0 ||
            name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        std::string digits = name.substr(base.size(), name.size() - base.size() - ext.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        best = std::max(best, std::atoi(digits.c_str()));
    }
    closedir(d);
    return best;
}

void PlixAppBase::DemoDoRecNum(int num)
{
    int maxFiles = num < 1 ? 5 : num;
    int number = GetMaxDemoFileNum(mDemoPrefix, maxFiles, true) + 1;
    // The prefix is text, not part of the format.
    mDemoFileName = mDemoPrefix + StrFormat("%d.dmo", number);
    if (!IsAbsoluteDemoName(mDemoFileName))
        mDemoFileName = GetAppDataFolder() + mDemoFileName;
}

void PlixAppBase::DemoDoPlayNum(int num)
{
    int back = num < 0 ? 0 : num;
    int number = GetMaxDemoFileNum(mDemoPrefix, back, false) - back;
    mDemoFileName = GetAppDataFolder() + mDemoPrefix + StrFormat("%d.dmo", number);
}

// ---- Keys and overlay of playback ----

bool PlixAppBase::HandleDemoKeyPress(char key)
{
    switch (key) {
    case '+': mUpdateMultiplier *= kSpeedStep; return true;
    case '-': mUpdateMultiplier /= kSpeedStep; return true;
    case '=': mUpdateMultiplier = 1.0; return true;
    case '0': mFastForwardToUpdateNum = mDemoLength; return true;
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        if (mFrameTime > 0)
            mFastForwardToUpdateNum = mDemoLength - kFastForwardLeftMs[key - '4'] / mFrameTime;
        return true;
    case 'M':
    case 'm': mFastForwardToMarker = true; return true;
    case 'N':
    case 'n':
        mFastForwardToUpdateNum = mUpdateCount + 1;
        mFastForwardStep = true;
        return true;
    case 'P':
    case 'p':
        mDemoPaused = !mDemoPaused;
        // The pause adds no backlog of updates.
        mLastTimeCheck = mTimeSource->GetAccurateTime();
        mUpdateFTimeAcc = 0.0;
        return true;
    case 'S':
    case 's': ToggleDemoSoundVolume(); return true;
    default: return false;
    }
}

void ToggleDemoSoundVolume()
{
    PlixAppBase* app = gPlixAppBase;
    if (!app)
        return;
    if (app->GetMusicVolume() == 0.0) {
        app->SetMusicVolume(app->mDemoMusicVolume);
    } else {
        app->mDemoMusicVolume = app->mMusicVolume;
        app->SetMusicVolume(0.0);
    }
    if (app->GetSfxVolume() == 0.0) {
        app->SetSfxVolume(app->mDemoSfxVolume);
    } else {
        app->mDemoSfxVolume = app->mSfxVolume;
        app->SetSfxVolume(0.0);
    }
}

void PlixAppBase::CalculateDemoTimeLeft()
{
    if (!CreateFPSFont())
        return;
    if (!gDemoTimeLeftImage) {
        NativeImage* image = mPlatform->CreateNativeImage();
        if (!image)
            return;
        image->Create(kTimeLeftImageWidth, gFPSFont->GetHeight() + 4);
        image->SetImageMode(false, false);
        image->SetVolatile(true);
        image->mPurgeBits = false;
        image->mWantDDSurface = true;
        image->PurgeBits();
        gDemoTimeLeftImage = image;
    }

    static uint32_t sLastWrite = 0;
    uint32_t now = mTimeSource->GetTicks();
    if (mUpdateMultiplier > 0.0 && now - sLastWrite < 1000.0 / mUpdateMultiplier)
        return;
    sLastWrite = now;

    MemoryImage* image = dynamic_cast<MemoryImage*>(gDemoTimeLeftImage);
    if (!image)
        return;
    // Past the end the time left stays at zero.
    int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(mDemoLength - mUpdateCount) * mFrameTime / 1000);
    std::string text = StrFormat("%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                                 static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    Graphics g(image);
    g.SetFont(gFPSFont);
    g.SetColor(Color(0));
    g.FillRect(0, 0, image->mWidth, image->mHeight);
    g.SetColor(Color(16777215));
    g.DrawString(text, 2, gFPSFont->GetAscent());
    ++image->mBitsChangedCount;
}

} // namespace Plix
