#include "framework/widgets/DialogSkinInst.h"

namespace Plix {

DialogSkinInst::DialogSkinInst(SimpleDialog* dialog) : mDialog(dialog) {}

DialogSkinInst::~DialogSkinInst() {}

void DialogSkinInst::Update() {}

void DialogSkinInst::PreDraw(Graphics* /*g*/) {}

void DialogSkinInst::Draw(Graphics* /*g*/) {}

void DialogSkinInst::Resize(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}

} // namespace Plix
