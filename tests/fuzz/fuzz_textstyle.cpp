// The text style record read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"

namespace
{
void addTable(fuzz_drawing::Drawing& drawing)
{
  OdDbDatabaseImpl::getImpl(drawing.pDb)->m_textStyleTableId =
      drawing.pDb->addObject(OdDbTextStyleTable::createObject());
}

// A shape file style with a big font and every flag set.
OdDbObjectId shapeStyle(fuzz_drawing::Drawing& drawing)
{
  addTable(drawing);
  OdDbTextStyleTableRecordPtr p = OdDbTextStyleTableRecord::createObject();
  p->setName(L"Shx");
  p->setFileName(L"romans");
  p->setBigFontFileName(L"bigfont.shx");
  p->setTextSize(2.5);
  p->setXScale(0.75);
  p->setObliquingAngle(0.25);
  p->setPriorSize(3.5);
  p->setIsBackwards(true);
  p->setIsUpsideDown(true);
  p->setIsVertical(true);
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(drawing.pDb)->m_textStyleTableId;
  return OdDbTextStyleTablePtr(tableId.openObject(kOpenForWrite))->add(p);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbTextStyleTable>().add<OdDbTextStyleTableRecord>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("textstyle", drawing, shapeStyle(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbTextStyleTableRecord>(data, size, addTable);
  return 0;
}
