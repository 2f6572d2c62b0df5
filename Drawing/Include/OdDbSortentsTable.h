// OdDbSortentsTable: the draw order of the entities of one block.
#ifndef OD_ODDBSORTENTSTABLE_H
#define OD_ODDBSORTENTSTABLE_H

#include "OdDbObject.h"

// Kept under "ACAD_SORTENTS" in the extension dictionary of its block. It
// stores only the exceptions to the default order: for each moved entity the
// handle at whose place it is drawn (its sort handle). Entities are drawn in
// ascending sort handle, an entity without an entry at its own handle; among
// equal sort handles the entity at its natural place comes first, then the
// moved ones in the order they were recorded.
class OdDbSortentsTable : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSortentsTable);

  OdDbSortentsTable();
  ~OdDbSortentsTable() override;

  // The block whose entities are ordered (derived from the owner chain when
  // the stored one is not valid). eNotOpenForRead when not open.
  OdDbObjectId blockId() const;

  // After the object part: the entry count (32-bit), the block id and per
  // entry the sort handle and the entity id (soft pointers). Deep-clone and
  // wblock-clone filers get a count of 0 and the block id only.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // "AcDbSortentsTable", 330 block id, then 331 entity / 5 sort handle pairs.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbSortentsTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbSortentsTable> OdDbSortentsTablePtr;

#endif  // OD_ODDBSORTENTSTABLE_H
