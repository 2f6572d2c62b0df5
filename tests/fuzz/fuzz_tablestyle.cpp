// The table style read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbCellStyleMap.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"

namespace
{
void addTable(fuzz_drawing::Drawing& drawing)
{
  OdDbDatabaseImpl::getImpl(drawing.pDb)->m_textStyleTableId =
      drawing.pDb->addObject(OdDbTextStyleTable::createObject());
}

// A style with its own text style, formats and one more cell style.
OdDbObjectId fullStyle(fuzz_drawing::Drawing& drawing)
{
  addTable(drawing);
  OdDbTextStyleTableRecordPtr pText = OdDbTextStyleTableRecord::createObject();
  pText->setName(L"Notes");
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(drawing.pDb)->m_textStyleTableId;
  const OdDbObjectId text = OdDbTextStyleTablePtr(tableId.openObject(kOpenForWrite))->add(pText);
  OdDbTableStylePtr p = OdDbTableStyle::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setDescription(L"Schedule");
  p->setFlowDirection(1);
  p->setHorzCellMargin(0.1);
  p->setTextStyle(text);
  p->setTextHeight(0.3, 2);
  OdCmColor color;
  color.setRGB(1, 2, 3);
  p->setBackgroundColor(color, 1);
  p->setGridLineWeight(25, 3, 7);
  p->setFormat(L"%lu2", 4);
  p->createCellStyle(L"Notes");
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbTextStyleTable>()
      .add<OdDbTextStyleTableRecord>()
      .add<OdDbCellStyleMap>()
      .add<OdDbTableStyle>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("tablestyle", drawing, fullStyle(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbTableStyle>(data, size, addTable);
  return 0;
}
