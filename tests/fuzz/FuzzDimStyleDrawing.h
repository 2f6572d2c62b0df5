// The drawing the dimension style harnesses read into: block, text style and
// dimension style tables, and a record with its references and texts set.
#ifndef CX_TESTS_FUZZDIMSTYLEDRAWING_H
#define CX_TESTS_FUZZDIMSTYLEDRAWING_H

#include "FuzzDrawingSupport.h"
#include "OdBagFiler.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"

namespace fuzz_dim_style
{
inline void registerClasses()
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = nullptr;
  if (s_pClasses) return;
  s_pClasses = new ScopedClasses;
  s_pClasses->add<OdBagFiler>()
      .add<OdDbBlockTable>()
      .add<OdDbBlockTableRecord>()
      .add<OdDbTextStyleTable>()
      .add<OdDbTextStyleTableRecord>()
      .add<OdDbDimStyleTable>()
      .add<OdDbDimStyleTableRecord>();
}

// The tables a dimension style refers into, made once per input.
inline void addTables(fuzz_drawing::Drawing& drawing)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(drawing.pDb);
  OdDbBlockTablePtr pBlocks = OdDbBlockTable::createObject();
  pImpl->m_blockTableId = drawing.pDb->addObject(pBlocks);
  OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
  pImpl->m_textStyleTableId = drawing.pDb->addObject(pStyles);
  OdDbDimStyleTablePtr pDimStyles = OdDbDimStyleTable::createObject();
  pImpl->m_dimStyleTableId = drawing.pDb->addObject(pDimStyles);
  OdDbBlockTableRecordPtr pDot = OdDbBlockTableRecord::createObject();
  pDot->setName(L"_Dot");
  pBlocks->add(pDot);
  OdDbTextStyleTableRecordPtr pText = OdDbTextStyleTableRecord::createObject();
  pText->setName(L"Notes");
  pStyles->add(pText);
}

// A record with arrow blocks, a text style, a linetype and texts set.
inline OdDbObjectId fullStyle(fuzz_drawing::Drawing& drawing)
{
  addTables(drawing);
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(drawing.pDb);
  const OdDbObjectId dot = OdDbBlockTablePtr(pImpl->m_blockTableId.openObject())->getRecordId(L"_Dot");
  const OdDbObjectId text = OdDbTextStyleTablePtr(pImpl->m_textStyleTableId.openObject())->getRecordId(L"Notes");
  OdDbDimStyleTableRecordPtr p = OdDbDimStyleTableRecord::createObject();
  p->setName(L"Full");
  p->setDimalt(true);
  p->setDimapost(OdString(L"[]\"alt"));
  p->setDimpost(OdString(L"<> mm"));
  p->setDimasz(0.3);
  p->setDimblk(dot);
  p->setDimblk1(dot);
  p->setDimldrblk(dot);
  p->setDimtxsty(text);
  p->setDimltype(drawing.dashed);
  p->setDimltex1(drawing.dashed);
  p->setDimdec(6);
  p->setDimtfill(2);
  OdCmColor fillColor;
  fillColor.setRGB(1, 2, 3);
  p->setDimtfillclr(fillColor);
  p->setDimlwd(25);
  return OdDbDimStyleTablePtr(pImpl->m_dimStyleTableId.openObject(kOpenForWrite))->add(p);
}
}  // namespace fuzz_dim_style

#endif  // CX_TESTS_FUZZDIMSTYLEDRAWING_H
