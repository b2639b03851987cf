// Game UI functions shared by the items, the effects and the screens: the
// outline maker for highlights and the framed, word-wrapped info text box.
#pragma once

#include "framework/foundation/Point.h"
#include "framework/foundation/Rect.h"

#include <string>

namespace Plix {

class AnimInfo;
class ButtonListener;
class ButtonWidget;
class DialogButton;
class Font;
class SimpleLabelButton;
struct Insets;
class Graphics;
class Image;
class MemoryImage;

// Ticks since the running level began (0 outside a level).
extern int gLevelTime;

// Gives an outline picture its palette: index i is white at alpha i.
void SetupOutlinePal(MemoryImage* img);

// A new outline picture of the source's alpha over `area` (the whole source
// when null), grown by `thickness` pixels: a palette image whose index is the
// alpha, drawn colourised. The area is clipped to the source.
MemoryImage* CreateOutlineImage(MemoryImage* src, unsigned long colour, int thickness, TRect<int>* area);

// The absolute amount with thousands separators: with `useTable` filled into
// string 6 (amount 0 or more) or 7 (negative), else "-" before a negative
// amount.
std::string GetMoneyString(int amount, bool useTable);

// Draws the text box with word-wrapped text and returns the height it needs.
// `rightRoom` pixels at the right of the text column stay free of text (for
// a picture drawn there over the box).
int DrawInfoText(Graphics* g, const std::string& text, int x, int y, int width, int height, int justify, bool small,
                 int rightRoom = 0);

// ---- Texts ----
// The name of the rank that the score reaches on the rank ladder (string
// entries from 659, or 697 for the expert ladder, each with a "score"
// parameter). The ladder ends at its last entry, at an entry whose score is
// lower than the one before, or at the end of the string table. The out
// values (each may be null): the next rank's score (-1 at the end), the
// previous rank's name and score ("" and 0 for the first rank) and the
// reached rank's score.
std::string GetRezeriRankEx(bool expert, int score, int* nextScore, std::string* prevName, int* prevScore,
                            int* curScore);

// ---- Drawing aids ----
// Tiles the image from x to x + width at y; the last tile is cut.
void HorzTile(Graphics* g, Image* image, int x, int y, int width);
// Draws the image at (x, y) clipped to the columns left .. right - 1.
void DrawPiece(Graphics* g, Image* image, int x, int y, int left, int right);
// The widest label among the visible given buttons (null ones skipped); 0 when none.
int GetMaxButtonWidth(ButtonWidget* first, ButtonWidget* second, ButtonWidget* third);
// A new cel sequence from "frame:delay" pairs separated by commas; each
// frame is offset by frameOffset, and by extraOffset too when not 0.
AnimInfo* GetAnimInfoFromString(const char* text, int frameOffset, int extraOffset, Image* image);

// ---- Button factories (the default dialog skin's look; the caller owns the button) ----
// "Menu" in the top right corner, at (737, 1).
DialogButton* CreateTinyMenuButton(int id, ButtonListener* listener);
// "Menu" in the bottom right corner, at (708, 559).
DialogButton* CreateSmallMenuButton(int id, ButtonListener* listener);
DialogButton* CreateOvalButton(int id, ButtonListener* listener, const char* text);
// "Next" (right) or "Back" (left) with its arrow offset, at least 50 wider than its label.
DialogButton* CreateArrowButton(int id, ButtonListener* listener, bool right);
// A label that lights up under the mouse, outlined; extraWidth is added to its width.
SimpleLabelButton* CreateLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                     int extraWidth);
// A label button whose font's shadow layer is white with the alpha given.
SimpleLabelButton* CreateSmallLabelButton(Font* font, int id, ButtonListener* listener, const std::string& label,
                                          int extraWidth, int shadowAlpha);

// Grows the extent (left, top, right, bottom) to take in the image drawn at
// the point; no image: nothing.
void CalcImageExtent(Image* image, const TPoint<int>& at, Insets& extent);

// ---- Board and sound ----
bool BoardIsPaused();
// A level is on the play field, being played, and paused.
bool BoardIsPausedAndPlaying();
// Plays the sound once at the pitch (semitones), releasing itself.
void PlaySoundPitch(int soundId, double pitch);

} // namespace Plix
