// OdPsPlotStyleData: the plain record of a plot style, and the run time's default one.
#ifndef OD_ODPSPLOTSTYLEDATA_H
#define OD_ODPSPLOTSTYLEDATA_H

#include "OdCmEntityColor.h"

// Fields in their stored order. The constructor's values mean "the drawable's own"
// for colour (true colour white), linetype (31), fill (73), end (4) and join (5)
// styles and lineweight (negative, else millimetres).
class OdPsPlotStyleData
{
public:
  constexpr OdPsPlotStyleData()
    : m_flags(0), m_reserved(0), m_screening(100), m_value1(-1), m_value2(-1), m_linetype(31),
      m_fillStyle(73), m_endStyle(4), m_joinStyle(5), m_value3(0.0), m_lineweight(-1.0)
  {
    m_color.setRGB(0xFF, 0xFF, 0xFF);
  }

  OdCmEntityColor m_color;
  OdUInt16 m_flags;
  OdUInt8 m_reserved;
  OdInt16 m_screening;  // percentage of colour intensity
  OdInt16 m_value1;
  OdInt16 m_value2;
  OdUInt16 m_linetype;
  OdUInt16 m_fillStyle;
  OdUInt16 m_endStyle;
  OdUInt16 m_joinStyle;
  double m_value3;
  double m_lineweight;  // millimetres
};

// The process-wide record that drawing contexts copy when no plot style applies:
// the constructor's values with flags 1. A constant, valid before main runs.
const OdPsPlotStyleData& odpsDefaultPlotStyleData();

#endif  // OD_ODPSPLOTSTYLEDATA_H
