// OdGiMaterialColorData: one colour of a material: whether it overrides, its factor and its colour.
#ifndef OD_ODGIMATERIALCOLORDATA_H
#define OD_ODGIMATERIALCOLORDATA_H

#include "OdCmEntityColor.h"

class OdGiMaterialColorData
{
 public:
  enum Method
  {
    kInherit = 0,
    kOverride = 1
  };

  // The colour is filed only with method kOverride.
  OdInt32 m_method = kInherit;
  double m_factor = 1.0;
  // Colour method by colour, RGB 0,0,0.
  OdCmEntityColor m_color;

  bool operator==(const OdGiMaterialColorData& other) const
  {
    return m_method == other.m_method && m_factor == other.m_factor &&
           m_color.color() == other.m_color.color();
  }
  bool operator!=(const OdGiMaterialColorData& other) const { return !operator==(other); }
};

#endif  // OD_ODGIMATERIALCOLORDATA_H
