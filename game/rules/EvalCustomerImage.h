// A chance node whose leaves are customer pictures (kinds 0 to 20).
#pragma once

#include "game/rules/EvalChance.h"

namespace Plix {

class EvalCustomerImage : public EvalChance {
public:
    EvalCustomerImage() : image(0), out(nullptr) {}
    void EvalSelf() override
    {
        if (out != nullptr)
            *out = image;
    }
    void EvalChild(EvalChance* child) override;
    void Eval(int32_t* target);

    int32_t image;
    int32_t* out;
};

// The customer kind by name (case ignored), -1 when unknown.
int GetCustomerImageByName(const std::string& name);
// The name of a customer kind, empty when out of range.
const char* GetCustomerImageName(int image);

} // namespace Plix
