// The per-dialog companion of a dialog skin: hooks the skinned dialog calls
// while it updates, draws and resizes. The base hooks do nothing.
#pragma once

#include "framework/foundation/RefCount.h"

namespace Plix {

class Graphics;
class SimpleDialog;

class DialogSkinInst : public RefCount {
public:
    SimpleDialog* mDialog; // not owned

public:
    explicit DialogSkinInst(SimpleDialog* dialog);
    ~DialogSkinInst() override;

    virtual void Update();
    virtual void PreDraw(Graphics* g);
    virtual void Draw(Graphics* g);
    virtual void Resize(int x, int y, int width, int height);
};

} // namespace Plix
