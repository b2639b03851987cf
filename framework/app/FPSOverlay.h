// The frame-rate overlay of frame drawing and the state kept between frames
// by PlixAppBase::DrawDirtyStuff and PlixAppBase::Redraw. All globals start
// null, 0 or false; the application's destructor deletes the two images and
// the font.
#pragma once

#include <string>

#include "framework/foundation/PerfTimer.h"

namespace Plix {

class Font;
class Image;
class Platform;

extern Font* gFPSFont;            // the overlay's font
extern Image* gFPSImage;          // the overlay image (rate or mouse position)
extern Image* gDemoTimeLeftImage; // a playing demo's remaining time
extern PerfTimer gFPSTimer;       // time since the rate was last shown
extern int gFrameCount;           // frames counted since then
extern int gFPSDisplay;           // the rate shown
extern bool gForceDisplay;        // show at once, with the value 0
extern bool gIsFailing;           // the last present failed; drawing only retries

// Makes gFPSFont once; true when it exists.
bool CreateFPSFont();

// A new overlay image (the frame rate's, the demo's time left): 50 pixels
// wide and the overlay font's height plus 4 high, opaque, kept as a
// display-format surface. Null without the font or a native image.
Image* CreateOverlayImage(Platform* platform);
// White text in the overlay font on black, over the whole image.
void WriteOverlayText(Image* image, const std::string& text);

// The rate shown for `frames` frames over `durationMs` milliseconds, rounded.
int ComputeFPS(int frames, double durationMs);

} // namespace Plix
