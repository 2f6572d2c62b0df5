// The UCS record read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"

namespace
{
void addTable(fuzz_drawing::Drawing& drawing)
{
  OdDbDatabaseImpl::getImpl(drawing.pDb)->m_ucsTableId = drawing.pDb->addObject(OdDbUCSTable::createObject());
}

// A tilted UCS with two orthographic base origins.
OdDbObjectId tiltedUcs(fuzz_drawing::Drawing& drawing)
{
  addTable(drawing);
  OdDbUCSTableRecordPtr p = OdDbUCSTableRecord::createObject();
  p->setName(L"Tilted");
  p->setOrigin(OdGePoint3d(1.5, -2.25, 3.0));
  p->setXAxis(OdGeVector3d(0.6, 0.8, 0.0));
  p->setYAxis(OdGeVector3d(0.0, 0.0, 2.0));
  p->setUcsBaseOrigin(OdGePoint3d(1, 2, 3), 2);
  p->setUcsBaseOrigin(OdGePoint3d(-4, 5, 0.5), 5);
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(drawing.pDb)->m_ucsTableId;
  return OdDbUCSTablePtr(tableId.openObject(kOpenForWrite))->add(p);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbUCSTable>().add<OdDbUCSTableRecord>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("ucs", drawing, tiltedUcs(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbUCSTableRecord>(data, size, addTable);
  return 0;
}
