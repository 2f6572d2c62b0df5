// OdDbTextStyleTable: the table of text styles.
#ifndef OD_ODDBTEXTSTYLETABLE_H
#define OD_ODDBTEXTSTYLETABLE_H

#include "OdDbSymbolTable.h"

// Holds text styles ("STYLE"). Styles that describe shape files take no part
// in names: they may have empty or repeated names, are met by iterators and
// are not found by name.
class OdDbTextStyleTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTable);

  OdDbTextStyleTable();
  ~OdDbTextStyleTable() override;

  // OdError_NotThatKindOfClass for a record that is no text style. Shape-file
  // styles are appended without name check or index entry.
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;

 protected:
  explicit OdDbTextStyleTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbTextStyleTable> OdDbTextStyleTablePtr;

#endif  // OD_ODDBTEXTSTYLETABLE_H
