// The classes the filing tests of table styles and of what files a table style register.
#ifndef CX_TESTS_TABLESTYLEFILINGSUPPORT_H
#define CX_TESTS_TABLESTYLEFILINGSUPPORT_H

#include "../database/objects/ObjectsTestSupport.h"
#include "OdDbCellStyleMap.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbXrecord.h"

namespace object_filing_test
{
// The drawing's linetype classes, the text styles a table style names, the
// xrecord and cell style map it files with, and the table style.
inline ScopedClasses& addTableStyleFilingClasses(ScopedClasses& classes)
{
  return objects_test::addLinetypeClasses(classes)
      .add<OdDbTextStyleTable>()
      .add<OdDbTextStyleTableRecord>()
      .add<OdDbXrecord>()
      .add<OdDbCellStyleMap>()
      .add<OdDbTableStyle>();
}
}  // namespace object_filing_test

#endif  // CX_TESTS_TABLESTYLEFILINGSUPPORT_H
