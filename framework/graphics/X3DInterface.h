// The 3D renderer's interface as the display and the display-format image see
// it. This base draws nothing: every operation does nothing (answers false
// where a result is expected) except the transform stack. The OpenGL renderer
// derives from it.
#pragma once

#include <list>
#include <string>

#include "framework/foundation/Matrix.h"
#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/TriVertex.h"

namespace Plix {

class Image;
class MemoryImage;
class NativeDisplay;

class X3DInterface {
public:
    NativeDisplay* mDisplay;                // the display served (not owned)
    std::list<PlixMatrix3> mTransformStack; // the top is the back
    int mSceneFlags;                        // cleared at construction

    // The last error of the renderer; emptied at initialisation and at each present.
    static std::string mErrorString;

public:
    explicit X3DInterface(NativeDisplay* display) : mDisplay(display), mSceneFlags(0) {}
    X3DInterface(const X3DInterface&) = delete;
    X3DInterface& operator=(const X3DInterface&) = delete;
    virtual ~X3DInterface() {}

    virtual bool Init() { return false; }
    virtual void Cleanup() {}
    // Pushes m, or m x top when concatenate is set and the stack is not empty.
    virtual void PushTransform(const PlixMatrix3& m, bool concatenate);
    // Removes the top; nothing on an empty stack.
    virtual void PopTransform();
    virtual void Flush(bool /*force*/) {}
    virtual void RemoveMemoryImage(MemoryImage* /*image*/) {}
    virtual void UpdateViewport() {}
    virtual bool RecoverBits(MemoryImage* /*image*/) { return false; }
    virtual void Blt(Image* /*image*/, float /*x*/, float /*y*/, const TRect<int>& /*src*/, const Color& /*color*/,
                     int /*drawMode*/, bool /*linearFilter*/)
    {}
    virtual void BltClipF(Image* /*image*/, float /*x*/, float /*y*/, const TRect<int>& /*src*/,
                          const TRect<int>* /*clip*/, const Color& /*color*/, int /*drawMode*/)
    {}
    virtual void BltMirror(Image* /*image*/, float /*x*/, float /*y*/, const TRect<int>& /*src*/,
                           const Color& /*color*/, int /*drawMode*/, bool /*linearFilter*/)
    {}
    virtual void StretchBlt(Image* /*image*/, const TRect<int>& /*dest*/, const TRect<int>& /*src*/,
                            const TRect<int>* /*clip*/, const Color& /*color*/, int /*drawMode*/, bool /*fastStretch*/,
                            bool /*mirror*/)
    {}
    virtual void BltRotated(Image* /*image*/, float /*x*/, float /*y*/, const TRect<int>* /*clip*/,
                            const Color& /*color*/, int /*drawMode*/, double /*angle*/, float /*centerX*/,
                            float /*centerY*/, const TRect<int>& /*src*/)
    {}
    virtual void BltTransformed(Image* /*image*/, const TRect<int>* /*clip*/, const Color& /*color*/, int /*drawMode*/,
                                const TRect<int>& /*src*/, const PlixMatrix3& /*transform*/, bool /*linearFilter*/,
                                float /*x*/, float /*y*/, bool /*center*/)
    {}
    virtual void DrawLine(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const Color& /*color*/,
                          int /*drawMode*/)
    {}
    virtual void FillRect(const TRect<int>& /*rect*/, const Color& /*color*/, int /*drawMode*/) {}
    virtual void DrawTriangle(const TriVertex& /*v1*/, const TriVertex& /*v2*/, const TriVertex& /*v3*/,
                              const Color& /*color*/, int /*drawMode*/)
    {}
    virtual void DrawTriangleTex(const TriVertex& /*v1*/, const TriVertex& /*v2*/, const TriVertex& /*v3*/,
                                 const Color& /*color*/, int /*drawMode*/, Image* /*texture*/, bool /*blend*/)
    {}
    virtual void DrawTrianglesTex(const TriVertex (* /*vertices*/)[3], int /*count*/, const Color& /*color*/,
                                  int /*drawMode*/, Image* /*texture*/, float /*tx*/, float /*ty*/, bool /*blend*/)
    {}
    virtual void DrawTrianglesTexStrip(const TriVertex* /*vertices*/, int /*count*/, const Color& /*color*/,
                                       int /*drawMode*/, Image* /*texture*/, float /*tx*/, float /*ty*/, bool /*blend*/)
    {}
    virtual void FillPoly(const TPoint<int>* /*points*/, int /*count*/, const TRect<int>* /*clip*/,
                          const Color& /*color*/, int /*drawMode*/, int /*tx*/, int /*ty*/)
    {}
};

} // namespace Plix
