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

// The palette to draw on a background colour: the light palette when red, green
// or blue of the background is 128 or more, else the dark palette.
const ODCOLORREF* odcmPaletteForBackground(ODCOLORREF background);

// Entry colorIndex of a 256-entry palette. An index outside 1-255 throws
// OdError_InvalidIndex; a null palette throws OdError(eInvalidInput).
ODCOLORREF odcmPaletteEntry(int colorIndex, const ODCOLORREF* pPalette);

// The index (1-255) of the palette entry nearest to a colour reference, by the
// distance 30*dr^2 + 59*dg^2 + 11*db^2; the lowest index wins a tie and index 0
// is never answered. A null palette throws OdError(eInvalidInput).
OdUInt8 odcmNearestPaletteIndex(ODCOLORREF color, const ODCOLORREF* pPalette);

#endif  // OD_ODCOLORPALETTE_H
