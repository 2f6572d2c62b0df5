// OdGiDgLinetypeModifiers: the DGN line-style modifiers of the primitives that follow.
#ifndef OD_ODGIDGLINETYPEMODIFIERS_H
#define OD_ODGIDGLINETYPEMODIFIERS_H

#include "OdaCommon.h"

// One flag word and five doubles, copied by value; the meaning of the flag
// bits and values belongs to the DGN line-style code that reads them.
class OdGiDgLinetypeModifiers
{
public:
  OdUInt32 m_flags = 0;
  double m_scale = 1.0;
  double m_dashScale = 1.0;
  double m_gapScale = 1.0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
};

#endif  // OD_ODGIDGLINETYPEMODIFIERS_H
