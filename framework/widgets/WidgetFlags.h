// What a widget may do during a traversal of the widget tree, and the records
// that carry those flag sets down the tree.
#pragma once

namespace Plix {

enum WidgetFlag {
    WF_UPDATE = 1,       // Update runs in the update traversal
    WF_MARK_DIRTY = 2,   // the widget is marked dirty on every update traversal
    WF_DRAW = 4,         // Draw runs in the draw traversal
    WF_CLIP = 8,         // drawing is clipped to the widget's bounds
    WF_ALLOW_MOUSE = 16, // the widget and everything inside it can be hit
    WF_ALLOW_FOCUS = 32  // the widget can hold the keyboard focus
};

// Bits to set and bits to clear; clearing wins.
struct FlagsMod {
    int mAddFlags = 0;
    int mRemoveFlags = 0;

    FlagsMod() = default;
    FlagsMod(int addFlags, int removeFlags) : mAddFlags(addFlags), mRemoveFlags(removeFlags) {}

    int Apply(int flags) const { return (flags | mAddFlags) & ~mRemoveFlags; }
};

// The flag sets of one traversal: those in force at and above the base-modal
// widget and those below it. The traversal visits widgets in drawing order and
// sets mOverModal once it meets the base-modal widget.
struct ModalFlags {
    int mOverFlags = 0;
    int mUnderFlags = 0;
    bool mOverModal = false;

    void ModFlags(const FlagsMod& mod)
    {
        mOverFlags = mod.Apply(mOverFlags);
        mUnderFlags = mod.Apply(mUnderFlags);
    }
    int GetFlags() const { return mOverModal ? mOverFlags : mUnderFlags; }
};

} // namespace Plix
