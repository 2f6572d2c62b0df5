// SequenceHandle: the state one string of SHX text carries from character to character.
#ifndef OD_SEQUENCEHANDLE_H
#define OD_SEQUENCEHANDLE_H

#include "OdShxGlyph.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdFont;

// A shape program may leave the scales changed for the characters after it;
// the handle keeps that scale for one string, and a scratch glyph that receives
// results that must not go into the font's shared cache. A text drawer makes
// one per SHX font for each string it draws.
class SequenceHandle : public OdRxObject
{
 public:
  SequenceHandle() = default;

  double m_xScale = 1.0;
  double m_yScale = 1.0;
  OdShxGlyph m_scratch;
};

typedef OdSmartPtr<SequenceHandle> SequenceHandlePtr;

// A new handle with scale 1 and an empty scratch glyph; the font is not used.
SequenceHandlePtr odCreateSequenceHandle(OdFont* pFont);

#endif  // OD_SEQUENCEHANDLE_H
