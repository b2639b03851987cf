// The edit field: caret and word moves, selection by keys and mouse, the
// clipboard, the toggling undo, the mask character, character and pixel
// limits, the scrolling view, the listener's filters, the caret blink and
// the look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "support/AppTestKit.h"
#include "support/ListenerTestKit.h"
#include "support/WidgetTestKit.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetManager.h"

using namespace Plix;
using PlixTest::BoxFont;
using PlixTest::RecordingListener;

namespace {

// Each test works on one EditWidget with id 6, the recording listener and a BoxFont of 7-pixel
// characters. It sits at 100, 100 and has the focus, so the manager's key and mouse calls reach
// it.
class EditTest : public ::testing::Test {
protected:
    AppTestApp app;
    WidgetManager* wm = nullptr;
    RecordingListener listener;
    BoxFont font;
    std::unique_ptr<EditWidget> edit;

    void SetUp() override
    {
        wm = app.mWidgetManager.get();
        PlixTest::ReadyManager(wm);
        // Held by a unique_ptr and reset in TearDown only after the manager lets go of it, so the
        // manager never keeps a pointer to a freed widget.
        edit.reset(new EditWidget(6, &listener));
        edit->SetFont(&font);
        edit->Resize(100, 100, 200, 20);
        wm->AddWidget(edit.get());
        wm->SetFocus(edit.get());
    }
    void TearDown() override
    {
        wm->RemoveAllWidgets();
        edit.reset();
    }

    // Writes caret and anchor directly, skipping key handling. An anchor of -1 means no selection;
    // otherwise the selection runs between anchor and caret in either order.
    void Set(const std::string& text, int caret, int anchor = -1)
    {
        edit->SetText(text);
        edit->mCursorPos = caret;
        edit->mHilitePos = anchor;
    }
    // Modifiers go down before the key and come up after it in reverse order, so the widget sees
    // them held while the key is handled.
    void Key(KeyCode key, bool shift = false, bool ctrl = false)
    {
        if (shift)
            wm->KeyDown(KEYCODE_SHIFT);
        if (ctrl)
            wm->KeyDown(KEYCODE_CONTROL);
        wm->KeyDown(key);
        wm->KeyUp(key);
        if (ctrl)
            wm->KeyUp(KEYCODE_CONTROL);
        if (shift)
            wm->KeyUp(KEYCODE_SHIFT);
    }
    // Sends character events only, with no key downs; this is the path that inserts text.
    void Type(const std::string& text)
    {
        for (char c : text)
            wm->KeyChar(c);
    }
    // Text, caret and anchor joined by spaces, the format the case tables use.
    std::string State() const
    {
        return edit->mString + " " + std::to_string(edit->mCursorPos) + " " + std::to_string(edit->mHilitePos);
    }
};

TEST_F(EditTest, CaretMovesAndSelectionByKeys)
{
    // Traces: ctrl+right from 2 in "foo bar" skips the rest of "foo" and the space, landing at 4.
    // Backspace over 1..4 of "abcdef" removes "bcd", leaving "aef" with the caret at 1. A key down
    // alone for Z inserts nothing, because text arrives only through KeyChar.
    struct Case {
        const char* what;
        const char* text;
        int caret, anchor;
        KeyCode key;
        bool shift, ctrl;
        const char* state; // text, caret, anchor
    } cases[] = {
        {"backspace at 0", "abc", 0, -1, KEYCODE_BACK, false, false, "abc 0 -1"},
        {"left at 0", "abc", 0, -1, KEYCODE_LEFT, false, false, "abc 0 -1"},
        {"right at the end", "abc", 3, -1, KEYCODE_RIGHT, false, false, "abc 3 -1"},
        {"shift+right starts a selection", "abcdef", 2, -1, KEYCODE_RIGHT, true, false, "abcdef 3 2"},
        {"right collapses a selection to its end", "abcdef", 3, 2, KEYCODE_RIGHT, false, false, "abcdef 3 -1"},
        {"left collapses a selection to its start", "abcdef", 5, 2, KEYCODE_LEFT, false, false, "abcdef 2 -1"},
        {"ctrl+right to the next word", "foo bar", 2, -1, KEYCODE_RIGHT, false, true, "foo bar 4 -1"},
        {"ctrl+right from the gap to the end", "foo bar", 3, -1, KEYCODE_RIGHT, false, true, "foo bar 7 -1"},
        {"ctrl+left to the word start", "foo bar", 4, -1, KEYCODE_LEFT, false, true, "foo bar 0 -1"},
        {"home", "foo bar", 4, -1, KEYCODE_HOME, false, false, "foo bar 0 -1"},
        {"shift+end selects to the end", "foo bar", 4, -1, KEYCODE_END, true, false, "foo bar 7 4"},
        {"backspace removes a selection", "abcdef", 4, 1, KEYCODE_BACK, false, false, "aef 1 -1"},
        {"delete at the caret", "abcdef", 2, -1, KEYCODE_DELETE, false, false, "abdef 2 -1"},
        {"delete at the end", "abc", 3, -1, KEYCODE_DELETE, false, false, "abc 3 -1"},
        {"up changes nothing", "abc", 1, -1, KEYCODE_UP, false, false, "abc 1 -1"},
        {"key Z with no character changes nothing", "abc", 1, -1, KEYCODE_Z, false, false, "abc 1 -1"},
    };
    // Every case sets its own text, caret and anchor first, so no case builds on the state of the
    // one before.
    for (const Case& c : cases) {
        Set(c.text, c.caret, c.anchor);
        Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(State(), c.state) << c.what;
    }
}

TEST_F(EditTest, TypingLimitsAndRefusals)
{
    Set("abcde", 0);
    // "abcde" with the caret at 0 plus "x" makes six characters; the limit of 5 keeps "xabcd" and
    // leaves the caret after the x.
    edit->mMaxChars = 5;
    Type("x");
    EXPECT_EQ(State(), "xabcd 1 -1") << "the limit cuts from the end";
    edit->mMaxChars = -1;

    Set("", 0);
    // Of these, 0x01 and the tab are refused, while 0x7f and the byte 0xE9 are kept.
    Type(std::string("a\x01\t\x7f") + static_cast<char>(0xE9));
    EXPECT_EQ(edit->mString, std::string("a\x7f") + static_cast<char>(0xE9)) << "control characters are refused";
    app.mAllowExtendedChars = false;
    Type(std::string(1, static_cast<char>(0xE9)));
    EXPECT_EQ(edit->mString.size(), 3u) << "extended characters only while the application allows them";
    app.mAllowExtendedChars = true;

    Set("", 0);
    // The listener can refuse single characters; the rest of the run is still typed.
    listener.mRefusedChars = {'q'};
    Type("aqb");
    EXPECT_EQ(edit->mString, "ab");
    listener.mRefusedChars.clear();

    // A typed character replaces a selection.
    Set("hello", 4, 1);
    Type("X");
    EXPECT_EQ(State(), "hXo 2 -1");

    // Pixel limits: 7 pixels a character.
    Set("", 0);
    // Two characters take 14 pixels and a third would make 21, over 20, so only "ab" fits.
    edit->mMaxPixels = 20;
    Type("abcdef");
    EXPECT_EQ(edit->mString, "ab");
    edit->mMaxPixels = -1;
    BoxFont checkFont;
    // An extra font checked against its own limit: "abcd" is 28 of its 30 pixels, and a fifth
    // character would make 35.
    edit->AddWidthCheckFont(&checkFont, 30);
    Type("cdef");
    EXPECT_EQ(edit->mString, "abcd");
    edit->ClearWidthCheckFonts();

    // A text the listener refuses brings back the text before the key.
    Set("ab", 2);
    // The listener sees the whole text a key would produce and can refuse it.
    listener.mRefusedText = "abc";
    Type("c");
    EXPECT_EQ(State(), "ab 2 -1");
    listener.mRefusedText = "\x01";

    // Return reports the text and drops the selection.
    Set("name", 4, 0);
    Key(KEYCODE_RETURN);
    EXPECT_EQ(listener.With("text"), std::vector<std::string>({"text 6 name"}));
    EXPECT_EQ(State(), "name 4 -1");
}

TEST_F(EditTest, TheListenerCanSwallowRawKeysAndRefuseEditingKeys)
{
    Set("abc", 1);
    // A refused editing key changes nothing; the caret stays at 1.
    listener.mRefusedKeys = {KEYCODE_DELETE};
    Key(KEYCODE_DELETE);
    EXPECT_EQ(State(), "abc 1 -1");
    listener.mRefusedKeys.clear();

    // A swallowed Tab does not move the focus; an accepted one does.
    EditWidget other(7, &listener);
    other.SetFont(&font);
    other.Resize(100, 200, 100, 20);
    wm->AddWidget(&other);
    // Tab moves the focus to mTabNext unless the listener swallows the raw key first.
    edit->mTabNext = &other;
    listener.mRefusedRawKeys = {KEYCODE_TAB};
    Key(KEYCODE_TAB);
    EXPECT_EQ(wm->mFocusWidget, edit.get());
    listener.mRefusedRawKeys.clear();
    Key(KEYCODE_TAB);
    EXPECT_EQ(wm->mFocusWidget, &other);
    wm->RemoveWidget(&other);
}

TEST_F(EditTest, ClipboardCopyCutAndPaste)
{
    Set("hello world", 0, 5);
    // Here character 3 copies, 24 cuts and 22 pastes, as the clipboard checks show. The selection
    // 0..5 is "hello".
    wm->KeyChar(3);
    EXPECT_EQ(app.GetClipboard(), "hello");
    EXPECT_EQ(State(), "hello world 0 5") << "copy keeps the selection";
    wm->KeyChar(24);
    EXPECT_EQ(State(), " world 0 -1");
    app.CopyToClipboard("unchanged");
    // Without a selection, neither copy nor cut touches the clipboard or the text.
    wm->KeyChar(3); // no selection: nothing
    wm->KeyChar(24);
    EXPECT_EQ(app.GetClipboard(), "unchanged");
    EXPECT_EQ(edit->mString, " world");

    app.CopyToClipboard("ab\ncd");
    Set("", 0);
    wm->KeyChar(22);
    EXPECT_EQ(State(), "ab 2 -1") << "cut at the first line end";
    // Pasted at caret 2 after "ab"; the 0x01 and the tab are dropped.
    app.CopyToClipboard(std::string("x\x01y\tz"));
    wm->KeyChar(22);
    EXPECT_EQ(edit->mString, "abxyz") << "control characters are left out";
    // A 100000-character paste is cut to mMaxChars, and the caret lands after the last kept
    // character.
    app.CopyToClipboard(std::string(100000, 'w'));
    edit->mMaxChars = 10;
    Set("", 0);
    wm->KeyChar(22);
    EXPECT_EQ(edit->mString, std::string(10, 'w'));
    EXPECT_EQ(edit->mCursorPos, 10);
    edit->mMaxChars = -1;

    // Pasting over a selection replaces it.
    app.CopyToClipboard("XY");
    // As with typing, the selection "ell" is removed first and the pasted text takes its place:
    // "hXYo" with the caret at 3.
    Set("hello", 4, 1);
    wm->KeyChar(22);
    EXPECT_EQ(State(), "hXYo 3 -1");

    // A masked field copies mask characters.
    edit->mPasswordChar = '*';
    // Three selected characters put three mask characters in the clipboard, not the real text.
    Set("secret", 0, 3);
    wm->KeyChar(3);
    EXPECT_EQ(app.GetClipboard(), "***");
    EXPECT_EQ(edit->GetDisplayString(), "******");
    edit->mPasswordChar = 0;

    // The left Command key makes letters into the control characters.
    app.CopyToClipboard("");
    Set("abc", 0, 3);
    wm->KeyDown(static_cast<KeyCode>(0x5B));
    wm->KeyChar('c');
    // Released after the character, so later keys are read without it.
    wm->KeyUp(static_cast<KeyCode>(0x5B));
    EXPECT_EQ(app.GetClipboard(), "abc");
}

TEST_F(EditTest, UndoTogglesBetweenTwoStates)
{
    Set("", 0);
    // Empties the undo string, so the first undo goes back to an empty field.
    edit->mUndoString.clear();
    Type("abc");
    // Character 26 undoes; a second undo brings back the text the first one replaced.
    wm->KeyChar(26);
    EXPECT_EQ(edit->mString, "") << "the typed run is one step";
    wm->KeyChar(26);
    EXPECT_EQ(edit->mString, "abc");

    EditWidget fresh(8, &listener);
    fresh.SetFont(&font);
    fresh.Resize(0, 300, 200, 20);
    wm->AddWidget(&fresh);
    wm->SetFocus(&fresh);
    // SetText leaves the earlier empty text as the undo state. Undoing back to "Player" selects
    // all six characters.
    fresh.SetText("Player");
    wm->KeyChar(26);
    EXPECT_EQ(fresh.mString, "");
    wm->KeyChar(26);
    EXPECT_EQ(fresh.mString, "Player");
    EXPECT_EQ(fresh.mCursorPos, 6);
    EXPECT_EQ(fresh.mHilitePos, 0) << "everything selected again";
    // Backspaces in a row are one step too.
    wm->KeyChar(26);
    wm->KeyChar(26);
    fresh.mCursorPos = 6;
    fresh.mHilitePos = -1;
    Key(KEYCODE_BACK);
    Key(KEYCODE_BACK);
    EXPECT_EQ(fresh.mString, "Play");
    wm->KeyChar(26);
    EXPECT_EQ(fresh.mString, "Player");
    wm->RemoveWidget(&fresh);
}

TEST_F(EditTest, MouseSelectionAndWords)
{
    // Characters are 7 wide from x 4: boundary i -> i + 1 at (7i + 7(i + 1)) / 2 + 5.
    Set("foo bar", 0);
    struct Case {
        int x;
        int caret;
    } cases[] = {{7, 0}, {8, 1}, {22, 3}, {28, 3}, {29, 4}, {100, 7}};
    // Worked with the formula above: boundary 0 to 1 is at (0 + 7) / 2 + 5 = 8, so x 7 gives 0 and
    // x 8 gives 1. Boundary 3 to 4 is at (21 + 28) / 2 + 5 = 29, so x 28 gives 3 and x 29 gives 4.
    // x 100 is past the text and gives its end, 7.
    for (const Case& c : cases)
        EXPECT_EQ(edit->GetCharAt(c.x, 0), c.caret) << c.x;

    // Press and drag selects.
    wm->MouseMove(100 + 8, 110);
    wm->MouseDown(100 + 8, 110, 1);
    wm->MouseMove(100 + 29, 110);
    wm->MouseUp(100 + 29, 110, 1);
    EXPECT_EQ(State(), "foo bar 4 1");
    EXPECT_EQ(app.mCursorNum, 3) << "the text cursor over the field";

    // Double clicks select words; the character under the caret always counts.
    struct Word {
        int x;
        const char* state;
    } words[] = {{100 + 22, "foo bar 7 0"}, {100 + 29, "foo bar 7 4"}, {100 + 150, "foo bar 7 -1"}};
    // Each entry is a single click, then a click with count 2 at the same point. At local 22
    // (caret 3, the space) the whole text 0..7 is selected; at 29 (caret 4) only "bar", 4..7; past
    // the text, nothing.
    for (const Word& w : words) {
        wm->MouseMove(w.x, 110);
        wm->MouseDown(w.x, 110, 1);
        wm->MouseUp(w.x, 110, 1);
        wm->MouseDown(w.x, 110, 2);
        wm->MouseUp(w.x, 110, 1);
        EXPECT_EQ(State(), w.state) << w.x;
    }
    // Leaving the field restores cursor 0.
    wm->MouseMove(600, 500);
    EXPECT_EQ(app.mCursorNum, 0);
}

TEST_F(EditTest, TheViewScrollsToKeepTheCaretVisible)
{
    edit->Resize(100, 100, 50, 20); // 42 pixels inside: six characters
    Set("", 0);
    Type("abcdefghij");
    // Ten characters are 70 pixels, more than the 42 inside, so the first visible character is no
    // longer the first of the text.
    EXPECT_GT(edit->mLeftPos, 0);
    // The caret's pixel offset within the view, counted from the left padding.
    const int caretX = 7 * edit->mCursorPos - 7 * edit->mLeftPos;
    EXPECT_LT(caretX, 42);
    // A click left of the first visible character's middle goes back to the start.
    wm->MouseMove(101, 110);
    wm->MouseDown(101, 110, 1);
    wm->MouseUp(101, 110, 1);
    // The click moves the caret to 0 and also scrolls the view back to the start.
    EXPECT_EQ(edit->mCursorPos, 0);
    EXPECT_EQ(edit->mLeftPos, 0);
}

TEST_F(EditTest, TheCaretBlinksWhileFocused)
{
    Set("abc", 1);
    // Losing and regaining the focus restarts the blink with the caret shown.
    wm->SetFocus(nullptr);
    wm->SetFocus(edit.get());
    EXPECT_TRUE(edit->mShowingCursor);
    // 40 updates leave it shown, the 41st hides it and 41 more show it again, so the caret flips
    // every 41 updates.
    for (int i = 0; i < 40; ++i)
        wm->UpdateFrame();
    EXPECT_TRUE(edit->mShowingCursor);
    wm->UpdateFrame();
    EXPECT_FALSE(edit->mShowingCursor) << "toggles on the 41st update";
    for (int i = 0; i < 41; ++i)
        wm->UpdateFrame();
    EXPECT_TRUE(edit->mShowingCursor);
    // Without the focus the caret is hidden at once, and the updates below never bring it back.
    wm->SetFocus(nullptr);
    EXPECT_FALSE(edit->mShowingCursor);
    for (int i = 0; i < 100; ++i)
        wm->UpdateFrame();
    EXPECT_FALSE(edit->mShowingCursor);
}

TEST_F(EditTest, LookOfTextSelectionAndCaret)
{
    MemoryImage image;
    image.Create(200, 20);
    Graphics g(&image);
    // Caret 3 and anchor 1 select 'b' and 'c'.
    Set("abcd", 3, 1);
    edit->Draw(&g);
    uint32_t* px = image.GetBits();
    auto at = [&](int x, int y) { return px[y * 200 + x] & 0xFFFFFFu; };
    // Font 12 high in 20: top (20 - 12) / 2 = 4, baseline 13, boxes on rows 4 to 12.
    EXPECT_EQ(at(0, 0), 0x000000u) << "outline";
    EXPECT_EQ(at(50, 10), 0xFFFFFFu) << "background";
    EXPECT_EQ(at(5, 8), 0x000000u) << "text of 'a'";
    // 'b' starts at 4 + 7 = 11, so x 12 falls inside its box.
    EXPECT_EQ(at(4 + 7 + 1, 8), 0xFFFFFFu) << "'b' in the selection: white on black";
    EXPECT_EQ(at(4 + 7 + 6, 8), 0x000000u) << "the selection fill between characters";
    // 'd' starts at 4 + 21 = 25.
    EXPECT_EQ(at(4 + 21 + 1, 8), 0x000000u) << "'d' outside the selection";
    // Without the focus the selection is not shown.
    wm->SetFocus(nullptr);
    MemoryImage plain;
    plain.Create(200, 20);
    Graphics pg(&plain);
    edit->Draw(&pg);
    // The same pixel between 'b' and 'c' reads as white background once the focus is gone.
    EXPECT_EQ(plain.GetBits()[8 * 200 + 4 + 7 + 6] & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(EditTest, WithTheSystemFontNothingCanBeTypedAndNothingBreaks)
{
    // No SetFont call, so the widget is left with the system font.
    EditWidget bare(9, &listener);
    bare.Resize(0, 400, 100, 20);
    wm->AddWidget(&bare);
    wm->SetFocus(&bare);
    wm->KeyChar('a');
    app.CopyToClipboard("pasted");
    wm->KeyChar(22);
    EXPECT_EQ(bare.mString, "") << "the system font measures 0: no character is taken";
    bare.SetText("set by program");
    wm->MouseMove(50, 410);
    wm->MouseDown(50, 410, 2);
    wm->MouseUp(50, 410, 1);
    Key(KEYCODE_RIGHT, false, true);
    MemoryImage image;
    image.Create(100, 20);
    Graphics g(&image);
    bare.Draw(&g);
    // The widget ends up with a font even though none was given.
    EXPECT_NE(bare.mFont, nullptr);
    wm->RemoveWidget(&bare);
}

// A real image font: glyph boxes 6 wide on 8-pixel cells for the letters,
// read through a width file written for the test.
std::unique_ptr<ImageFont> MakeImageFont(MemoryImage* sheet)
{
    const std::string chars = "abcdefghijklmnopqrstuvwxyz";
    sheet->Create(8 * static_cast<int>(chars.size()), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < sheet->mWidth; ++x)
            sheet->GetBits()[y * sheet->mWidth + x] = x % 8 < 6 && y >= 2 ? 0xFFFFFFFFu : 0u;
    sheet->BitsChanged();
    // Each letter's line gives it an advance of 8, which is why "ab" measures 16.
    std::string widths = "4 10\n";
    for (char c : chars)
        widths += std::string(1, c) + " 8\n";
    char path[] = "/tmp/plix-edit-font-XXXXXX";
    // mkstemp replaces the X's with a unique name and opens the file.
    int fd = mkstemp(path);
    if (fd < 0)
        return nullptr;
    // A short write leaves the font null, which the test's ASSERT_NE then reports.
    const bool written = write(fd, widths.data(), widths.size()) == static_cast<ssize_t>(widths.size());
    close(fd);
    std::unique_ptr<ImageFont> font;
    if (written)
        font.reset(new ImageFont(sheet, path));
    // The file is removed whether or not the font was built.
    unlink(path);
    return font;
}

TEST_F(EditTest, WorksWithARealImageFont)
{
    MemoryImage sheet;
    std::unique_ptr<ImageFont> imageFont = MakeImageFont(&sheet);
    ASSERT_NE(imageFont, nullptr);
    ASSERT_EQ(imageFont->StringWidth("ab"), 16);
    edit->SetFont(imageFont.get());
    Set("", 0);
    // With 8-pixel glyphs and no limit, "a", "b", the refused digit, then "c" give "abc".
    Type("ab1c"); // the digit has no glyph: width 0, refused
    EXPECT_EQ(edit->mString, "abc");
    // "abc" is 24 pixels, over 20, so adding "d" cuts the text back to "ab", 16 pixels.
    edit->mMaxPixels = 20;
    Type("d");
    EXPECT_EQ(edit->mString, "ab") << "cut to 20 pixels of this font";
    edit->mMaxPixels = -1;
    Key(KEYCODE_HOME);
    // Home, then shift+right, selects 'a' from 0 to 1.
    Key(KEYCODE_RIGHT, true);
    wm->SetFocus(nullptr);
    // Makes the widget draw the selection even without the focus, which it otherwise hides.
    edit->mDrawSelOverride = true;
    MemoryImage image;
    image.Create(200, 20);
    Graphics g(&image);
    edit->Draw(&g);
    uint32_t* px = image.GetBits();
    // Baseline (20 - 12) / 2 + 10 = 14: the glyph rows 2 to 11 land on rows 6 to 15.
    // Glyph blits may round a channel down by one.
    auto grey = [&](int x, int y) { return static_cast<int>(px[y * 200 + x] & 0xFF); };
    // Glyphs start after the 4-pixel padding: 'a' covers 4..9 and 'b' 12..17. So x 14 is in 'b', x
    // 6 in 'a', x 11 in the fill after 'a', and x 19 just after 'b'.
    EXPECT_LE(grey(4 + 8 + 2, 10), 1) << "'b' in the text colour";
    EXPECT_GE(grey(4 + 2, 10), 254) << "'a' in the selection colour";
    EXPECT_LE(grey(4 + 7, 10), 1) << "the selection fill";
    EXPECT_GE(grey(4 + 8 + 7, 10), 254) << "the background after 'b'";
}

} // namespace
