// Command codes of the demo bit stream, with the places that write them.
//
// Every command starts with a header: 4 bits of time (updates since the
// previous command), 1 form bit (1 short, 0 long), then a 1-bit short code or
// a 5-bit long code. Bodies follow in the Buffer encodings (bits lowest
// first; Long, String and Boolean at any bit position).
#pragma once

#include <cstdint>

namespace Plix {

// The file's first four bytes (78 EF BE 42) and the version written.
const uint32_t DEMO_FILE_MAGIC = 0x42BEEF78;
const int32_t DEMO_FILE_VERSION = 2;

// Header fields.
const int DEMO_TIME_BITS = 4;
const int DEMO_MAX_TIME = 15; // a longer gap is bridged by padding commands
const int DEMO_SHORT_CODE_BITS = 1;
const int DEMO_LONG_CODE_BITS = 5;

// Short form (1-bit code), written by DemoRecordWindowMessage.
enum DemoShortCommand {
    DEMO_SHORT_MOUSE_MOVE = 0,  // dx (6 bits signed), dy (6 bits signed): a step of -31..31
    DEMO_SHORT_MOUSE_BUTTON = 1 // 1 bit down, 3 bits signed click code (1, -1, 3, 2, -2)
};

// Long form (5-bit code).
enum DemoLongCommand {
    // Events, written by DemoRecordWindowMessage and replayed by ProcessDemo.
    DEMO_MOUSE_MOVE_ABS = 0, // x (12 bits), y (12 bits)
    DEMO_FOCUS = 1,          // 1 bit: gained (event type 21)
    DEMO_ACTIVATE = 2,       // Boolean: deactivated (event type 0)
    DEMO_KEY_DOWN = 3,       // key code (8 bits) (event types 12, 13)
    DEMO_KEY_UP = 4,         // key code (8 bits) (event types 14, 15)
    DEMO_KEY_CHAR = 5,       // 1 bit wide, then 8 or 16 bits of character (event type 16)
    DEMO_CLOSE = 6,          // no body (event type 17); replay shuts down
    // Written by ProcessDeferredMessages (the mouse entered or left the
    // window), replayed by ProcessDemo.
    DEMO_MOUSE_ENTER = 7, // no body
    DEMO_MOUSE_EXIT = 8,  // no body
    // Written by DoUpdateFrames when the loading thread's end is processed,
    // replayed by ProcessDemo.
    DEMO_LOADING_COMPLETED = 9, // no body
    // Written and replayed by the registry accessors: a result bit; on
    // success the subkeys (Long count, then Strings) or the value (Long type,
    // Long length, that many bytes).
    DEMO_REGISTRY_GET_SUBKEYS = 10,
    DEMO_REGISTRY_READ = 11,
    DEMO_REGISTRY_WRITE = 12,
    DEMO_REGISTRY_ERASE_KEY = 13,
    // Written and replayed by the file services: a result bit; a successful
    // read adds a Long length and the bytes.
    DEMO_FILE_EXISTS = 14,
    DEMO_FILE_READ = 15,
    DEMO_FILE_WRITE = 16,
    // 17 is not used.
    // Written and replayed by the synchronisation calls.
    DEMO_SYNC_BUFFER = 18,         // Long length, then the bytes
    DEMO_ASSERT_STRING_EQUAL = 19, // String
    DEMO_ASSERT_INT_EQUAL = 20,    // Long
    // Written by DemoRecordWindowMessage, replayed by ProcessDemo.
    DEMO_MOUSE_WHEEL = 21, // steps (8 bits signed) (event type 18)
    // 22 is not used.
    // Written by DemoSyncRefreshRate at every display initialisation; read by
    // Init after the window is made, later ones by ProcessDemo.
    DEMO_VIDEO_DATA = 23, // Boolean windowed, then a byte: the refresh rate
    // 24 to 30 are not used.
    // Written by WriteDemoTimingBlock before a command whose gap is 16 or
    // more; skipped when read.
    DEMO_PADDING = 31 // no body (its time field is 15)
};

} // namespace Plix
