// The classes the tests of linked data, data tables and table data register.
#ifndef CX_TESTS_LINKEDDATATESTSUPPORT_H
#define CX_TESTS_LINKEDDATATESTSUPPORT_H

#include "ObjectsTestSupport.h"
#include "OdDbLinkedData.h"
#include "OdDbTableStyle.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"

namespace objects_test
{
// The drawing's linetype classes, the undo controller with its records and
// the linked data level every table data class derives from.
inline ScopedClasses& addLinkedDataClasses(ScopedClasses& classes)
{
  return addLinetypeClasses(classes)
      .add<OdDbUndoController>()
      .add<OdDbUndoControllerRecord>()
      .add<OdDbLinkedData>();
}

// The text style table with its records and the table style, which the
// effective formats of table data read.
inline ScopedClasses& addTableStyleClasses(ScopedClasses& classes)
{
  return classes.add<OdDbTextStyleTable>().add<OdDbTextStyleTableRecord>().add<OdDbTableStyle>();
}
}  // namespace objects_test

#endif  // CX_TESTS_LINKEDDATATESTSUPPORT_H
