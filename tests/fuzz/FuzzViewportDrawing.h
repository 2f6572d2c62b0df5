// The drawing the viewport record harnesses read into: the viewport table and
// a record with most of its view and lighting values set.
#ifndef CX_TESTS_FUZZVIEWPORTDRAWING_H
#define CX_TESTS_FUZZVIEWPORTDRAWING_H

#include "FuzzDrawingSupport.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbDictionary.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"

namespace fuzz_viewport
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbAbstractViewTable>()
      .add<OdDbAbstractViewTableRecord>()
      .add<OdDbViewportTable>()
      .add<OdDbViewportTableRecord>();
}

// An object that stands for the background and visual style a record refers to.
inline OdDbObjectId s_ref;

// The named objects dictionary and the viewport table.
inline void addTable(fuzz_drawing::Drawing& drawing)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(drawing.pDb);
  pImpl->m_namedObjectsDictionaryId = drawing.pDb->addObject(OdDbDictionary::createObject());
  pImpl->m_viewportTableId = drawing.pDb->addObject(OdDbViewportTable::createObject());
  s_ref = drawing.pDb->addObject(OdDbDictionary::createObject());
}

inline OdDbObjectId fullViewport(fuzz_drawing::Drawing& drawing)
{
  addTable(drawing);
  OdDbViewportTableRecordPtr p = OdDbViewportTableRecord::createObject();
  p->setName(L"*Active");
  p->setHeight(4.0);
  p->setWidth(6.0);
  p->setCenterPoint(OdGePoint2d(1.5, -2.5));
  p->setTarget(OdGePoint3d(1, 2, 3));
  p->setViewDirection(OdGeVector3d(0, -1, 1));
  p->setViewTwist(0.25);
  p->setLensLength(35.0);
  p->setPerspectiveEnabled(true);
  p->setRenderMode(5);
  p->setBackground(s_ref);
  p->setVisualStyle(s_ref);
  p->setBrightness(11.0);
  OdCmColor ambient;
  ambient.setRGB(10, 20, 30);
  p->setAmbientLightColor(ambient);
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(drawing.pDb)->m_viewportTableId;
  return OdDbViewportTablePtr(tableId.openObject(kOpenForWrite))->add(p);
}
}  // namespace fuzz_viewport

#endif  // CX_TESTS_FUZZVIEWPORTDRAWING_H
