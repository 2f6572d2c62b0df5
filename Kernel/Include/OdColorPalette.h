// The two 256-entry output colour palettes, indexed by colour index.
#ifndef OD_ODCOLORPALETTE_H
#define OD_ODCOLORPALETTE_H

#include "OdaCommon.h"

// A colour reference: red in bits 0-7, green in bits 8-15, blue in bits 16-23
// (0x00BBGGRR); the top byte is 0.
typedef OdUInt32 ODCOLORREF;

// Palette for dark backgrounds: the standard colour table (entry 0 black,
// entry 7 white; entries 1-6 red, yellow, green, cyan, blue, magenta).
// Returns a pointer to 256 static entries.
const ODCOLORREF* odcmDarkPalette();

// Palette for light backgrounds: entry 0 white, entry 7 black, entries 1-6 as
// in the dark palette, darker shade levels elsewhere. Returns a pointer to 256
// static entries.
const ODCOLORREF* odcmLightPalette();

#endif  // OD_ODCOLORPALETTE_H
