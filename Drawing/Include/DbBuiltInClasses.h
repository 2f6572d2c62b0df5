// The table of the built-in classes of the fixed DWG object types, and their registration.
#ifndef OD_DBBUILTINCLASSES_H
#define OD_DBBUILTINCLASSES_H

#include "OdArray.h"
#include "OdString.h"
#include "OdaCommon.h"

class OdRxClass;

// One row of the table: a class of a fixed DWG object type with the names and
// numbers its descriptor carries. Every row has the application name
// "ObjectDBX Classes".
struct OdDbBuiltInClassRow
{
  // The DWG type number: the position of the class's entry in the DWG class map.
  OdUInt16 type;
  const wchar_t* className;
  const wchar_t* dxfName;
  // The class name of the parent class.
  const wchar_t* parentName;
  OdUInt16 dwgVersion;
  OdUInt16 maintVersion;
  OdUInt32 proxyFlags;
  OdUInt32 customFlags;
  // The class that implements the row. All three are null while the
  // subsystem that owns the class is not built yet: such a row's map entry
  // gets its names and numbers but no creation function, and the class is
  // not entered into the class dictionary.
  OdRxClass* (*classDesc)();
  void (*registerClass)();
  void (*unregisterClass)();

  bool isBuilt() const { return registerClass != nullptr; }
};

enum
{
  kOdDbBuiltInClassCount = 76
};

// The 76 rows in registration order (type 1 first, 82 last).
const OdDbBuiltInClassRow* oddbBuiltInClassRows();
// The row of a type number; null for the positions that name no class (0, 9,
// 54, 55, 58, 59, 75) and for numbers above 82.
const OdDbBuiltInClassRow* oddbBuiltInClassRow(unsigned type);
// The class names of the rows whose classes are not built yet, in table order.
OdArray<OdString> oddbNotBuiltDbClassNames();

// Registers the rows in table order: each built class fills its map entry
// (its static descriptor pointer then points there) and enters the class
// dictionary under its class name; a row not built yet gets its names and
// numbers in its entry only. A class already registered throws OdError
// eExtendedError after the rows registered so far are taken down again.
// Without a database module object (no map) the built classes get
// descriptors of their own instead and the other rows are skipped.
void oddbRegisterDbClasses();
// Takes the built classes out of the class dictionary in the same order
// (type 1 first, not reversed) and clears their descriptor pointers; classes
// not registered are passed over. The map entries keep their names and
// numbers.
void oddbUnregisterDbClasses();

#endif  // OD_DBBUILTINCLASSES_H
