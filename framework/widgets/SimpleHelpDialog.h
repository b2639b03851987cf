// A skinned dialog with up to three columns of short lines under its header
// and one "Ok" button.
#pragma once

#include <list>
#include <string>

#include "framework/widgets/SimpleDialog.h"

namespace Plix {

class SimpleHelpDialog : public SimpleDialog {
public:
    int mCurColumn; // 0, 1 or 2
    int mColumnWidths[3];
    std::list<std::string> mColumns[3];

public:
    SimpleHelpDialog(int id, const std::string& header);
    ~SimpleHelpDialog() override;

    void Draw(Graphics* g) override;

    void SetCurColumn(int column);
    void AddString(const std::string& text);
    // Sizes the columns and the dialog to its content; the position stays.
    void CalcDimensions();
};

} // namespace Plix
