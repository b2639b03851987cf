/*
 * Two timing tools. PerfTimer measures one wall-clock span in milliseconds. PlixPerf profiles
 * named sections: while it is on, StartTiming and StopTiming push time-stamped records into a
 * reused buffer, which is folded into per-name totals whenever the outermost section closes and at
 * EndPerf. EndPerf then turns tick totals into milliseconds using GetCPUSpeed, and GetResults
 * formats them; all of this state is global.
 */
#include "framework/foundation/PerfTimer.h"

#include "framework/foundation/Common.h"

namespace Plix {

static int64_t SteadyTicks()
{
    using namespace std::chrono;
    // Ticks are tens of microseconds, matching the default speed of 100000 ticks per second.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() / 10;
}

bool gPerfOn = false;
std::vector<PerfRecord> gPerfRecordVector;
int gPerfRecordTop = 0;
int gStartCount = 0;
std::map<std::string, PerfInfo, PerfNameLess> gPerfInfoSet;
int64_t gStartTime = 0;
int64_t gCollateTime = 0;
double gDuration = 0;
int64_t gCPUSpeed = 0;
// Every timestamp, including the run's start and end, reads this replaceable source.
int64_t (*gPerfTickSource)() = SteadyTicks;

const int64_t DEFAULT_CPU_SPEED = 100000;

PerfTimer::PerfTimer() : mDuration(0), mRunning(false) {}

void PerfTimer::Start()
{
    // Restarting discards any earlier duration.
    mStartTime = std::chrono::steady_clock::now();
    mDuration = 0;
    mRunning = true;
}

void PerfTimer::Stop()
{
    CalcDuration();
    mRunning = false;
}

void PerfTimer::CalcDuration()
{
    // Once stopped, mDuration stays frozen; while running, each call refreshes it.
    if (mRunning)
        mDuration = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStartTime).count();
}

double PerfTimer::GetDuration()
{
    CalcDuration();
    return mDuration;
}

int64_t PerfTimer::GetCPUSpeed()
{
    // Without a set speed, 100000 ticks per second is stored and used.
    if (gCPUSpeed <= 0)
        gCPUSpeed = DEFAULT_CPU_SPEED;
    return gCPUSpeed;
}

int PerfTimer::GetCPUSpeedMHz()
{
    return static_cast<int>(gCPUSpeed / 1000000);
}

bool PerfNameLess::operator()(const std::string& a, const std::string& b) const
{
    // Section names group ignoring case, so "Draw" and "draw" share one entry.
    return stricmp(a.c_str(), b.c_str()) < 0;
}

static void PushRecord(const char* name, bool start)
{
    PerfRecord record = {name, gPerfTickSource(), start};
    // Slots below the top are overwritten rather than freed, so the buffer keeps its largest size
    // between collations.
    if (static_cast<int>(gPerfRecordVector.size()) > gPerfRecordTop)
        gPerfRecordVector[gPerfRecordTop] = record;
    else
        gPerfRecordVector.push_back(record);
    gPerfRecordTop++;
}

// Folds the pending records into the per-name totals. Nested sections of one
// name count every call but time only the outermost span.
static void CollatePerfRecords()
{
    int64_t collateStart = gPerfTickSource();
    for (int i = 0; i < gPerfRecordTop; i++) {
        const PerfRecord& record = gPerfRecordVector[i];
        if (record.mStart) {
            auto it = gPerfInfoSet.find(record.mName);
            if (it == gPerfInfoSet.end()) {
                it = gPerfInfoSet.emplace(record.mName, PerfInfo()).first;
                it->second.mName = record.mName;
            }
            PerfInfo& info = it->second;
            info.mCallCount++;
            // mStartCount tracks nesting per name: start A, start A, stop A, stop A counts 2 calls
            // but adds only the span from the first start to the last stop.
            if (++info.mStartCount == 1)
                info.mStartTime = record.mTime;
        } else {
            auto it = gPerfInfoSet.find(record.mName);
            if (it == gPerfInfoSet.end())
                continue; // a stop without a start
            PerfInfo& info = it->second;
            if (--info.mStartCount == 0) {
                int64_t elapsed = record.mTime - info.mStartTime;
                info.mTotalTime += elapsed;
                // mLongestCall is still in ticks here; EndPerf converts it to milliseconds.
                if (static_cast<double>(elapsed) > info.mLongestCall)
                    info.mLongestCall = static_cast<double>(elapsed);
            }
        }
    }
    gPerfRecordTop = 0;
    // Time spent here is not part of the measured run.
    gCollateTime += gPerfTickSource() - collateStart;
}

void PlixPerf::BeginPerf(bool measurePerfOverhead)
{
    gPerfInfoSet.clear();
    gPerfRecordTop = 0;
    gStartCount = 0;
    gCollateTime = 0;
    // With measurePerfOverhead set, gPerfOn is left as it is, so sections record nothing unless
    // profiling was already on.
    if (!measurePerfOverhead)
        gPerfOn = true;
    gStartTime = gPerfTickSource();
}

void PlixPerf::EndPerf()
{
    CollatePerfRecords();
    gPerfOn = false;

    int64_t speed = PerfTimer::GetCPUSpeed();
    int64_t now = gPerfTickSource();
    // Ticks to milliseconds after removing collation time: at speed 100000, 50000 ticks give 500
    // ms.
    gDuration = static_cast<double>(now - gStartTime - gCollateTime) * 1000.0 / speed;
    for (auto& entry : gPerfInfoSet) {
        PerfInfo& info = entry.second;
        info.mDuration = static_cast<double>(info.mTotalTime) * 1000.0 / speed;
        info.mLongestCall = info.mLongestCall * 1000.0 / speed;
    }
}

bool PlixPerf::IsPerfOn()
{
    return gPerfOn;
}

void PlixPerf::StartTiming(const char* name)
{
    // Records are taken only while profiling is on, and a null name is ignored.
    if (!gPerfOn || name == nullptr)
        return;
    gStartCount++;
    PushRecord(name, true);
}

void PlixPerf::StopTiming(const char* name)
{
    if (!gPerfOn || name == nullptr)
        return;
    PushRecord(name, false);
    // A stray stop must not leave the depth below 0, or nothing would be
    // collated until EndPerf.
    if (--gStartCount <= 0) {
        gStartCount = 0;
        CollatePerfRecords();
    }
}

std::string PlixPerf::GetResults()
{
    std::string result = StrFormat("Total Time: %.2f\n", gDuration);
    for (const auto& entry : gPerfInfoSet) {
        const PerfInfo& info = entry.second;
        // "%%%.2f" prints a percent sign before the share of the total, so a 250 ms section in a
        // 1000 ms run shows "%25.00"; avg is the duration divided by the call count.
        result += StrFormat("%s (%d calls, %%%.2f time): %.2f (%.2f avg, %.2f longest)\n", info.mName.c_str(),
                            info.mCallCount, info.mDuration / gDuration * 100, info.mDuration,
                            info.mDuration / info.mCallCount, info.mLongestCall);
    }
    return result;
}

} // namespace Plix
