// Fuzzes the spline point file reader: the input is the file's bytes, handed
// to Spline2::LoadPoints through in-memory file services. A file that loads
// must save back to the same points, and splines of moderate size run through
// the coefficient, arc-length, re-sampling and point-path code.
#include "framework/foundation/Buffer.h"
#include "framework/foundation/FoundationServices.h"
#include "framework/foundation/Spline.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Plix;

namespace {

class FuzzFiles : public FoundationServices {
public:
    const uint8_t* mData = nullptr;
    size_t mSize = 0;
    std::vector<uint8_t> mWritten;

    bool ReadBufferFromFile(const std::string& path, Buffer* buffer, bool) override
    {
        if (path == "written") {
            buffer->SetData(mWritten);
            return true;
        }
        buffer->SetData(mData, static_cast<int>(mSize));
        return true;
    }
    bool WriteBytesToFile(const std::string&, const void* data, uint32_t size) override
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        mWritten.assign(p, p + size);
        return true;
    }
};

// Work of the arc-length code grows with the coordinates' size (absolute
// tolerances), so only moderate splines go through it.
bool Moderate(const Spline2& s)
{
    if (s.GetNumPoints() > 8)
        return false;
    for (int i = 0; i < s.GetNumPoints(); i++) {
        PlixVector2 p = s.GetPoint(i);
        if (std::fabs(p.x) > 2000 || std::fabs(p.y) > 2000)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    FuzzFiles files;
    files.mData = data;
    files.mSize = size;
    FoundationServices* old = SetFoundationServices(&files);

    Spline2 spline;
    if (spline.LoadPoints("input")) {
        if (spline.mX.GetNumPoints() != spline.mY.GetNumPoints())
            abort();
        for (int i = 0; i < spline.GetNumPoints(); i++) {
            PlixVector2 p = spline.GetPoint(i);
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                abort();
        }

        // Saving and loading again gives the same points.
        if (!spline.SavePoints("written"))
            abort();
        Spline2 again;
        if (!again.LoadPoints("written") || again.GetNumPoints() != spline.GetNumPoints())
            abort();
        for (int i = 0; i < spline.GetNumPoints(); i++)
            if (again.GetPoint(i) != spline.GetPoint(i))
                abort();

        spline.CalcCoef();
        volatile float sink = spline.GetValuePercent(0.5f).x + spline.GetValue(1.5f).y;
        (void)sink;
        if (Moderate(spline)) {
            spline.CalcArcLengths();
            float total = 0;
            for (float len : spline.mArcLengths)
                total += len;
            // The path walk takes ten steps per unit of length: keep it to
            // belt sizes.
            if (total <= 1000) {
                PointPath path;
                path.CalcFromSpline(spline);
                sink = path.GetPointF(static_cast<float>(path.mPoints.size()) / 3).x;
            }
            spline.ArcLengthParameterize(spline.GetNumPoints() * 2);
            if (spline.GetNumPoints() > 1 && spline.GetNumPoints() != 2 * again.GetNumPoints() + 1)
                abort();
        }
    } else if (spline.GetNumPoints() != 0) {
        abort(); // a rejected file leaves an empty spline
    }

    SetFoundationServices(old);
    return 0;
}
