// OdGiSectionGeometry: the geometry that a section produces for one entity.
#ifndef OD_ODGISECTIONGEOMETRY_H
#define OD_ODGISECTIONGEOMETRY_H

#include "OdArray.h"
#include "OdSmartPtr.h"

class OdDbEntity;

// The four entity lists a section computes for one entity, in the order the
// section fills them. A vectorizer draws the third list, then the fourth with
// the two transparencies (percent, alpha = (100 - percent) / 100), then the
// first and the second.
struct OdGiSectionGeometry
{
  OdArray<OdSmartPtr<OdDbEntity> > m_list1;
  OdArray<OdSmartPtr<OdDbEntity> > m_list2;
  OdArray<OdSmartPtr<OdDbEntity> > m_list3;
  OdArray<OdSmartPtr<OdDbEntity> > m_list4;
  OdInt32 m_transparencyA = 50;
  OdInt32 m_transparencyB = 50;
};

#endif  // OD_ODGISECTIONGEOMETRY_H
