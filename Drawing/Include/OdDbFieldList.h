// OdDbFieldList: the database's list of the resident fields attached anywhere.
#ifndef OD_ODDBFIELDLIST_H
#define OD_ODDBFIELDLIST_H

#include "OdDbObject.h"

// Kept under "ACAD_FIELDLIST" in the named objects dictionary. Its filing
// comes with the field classes; until then it is an in-memory list of ids.
class OdDbFieldList : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFieldList);

  OdDbFieldList();
  ~OdDbFieldList() override;

  // Write check; appends the id (an id may stand more than once).
  void appendField(const OdDbObjectId& fieldId);
  // The list's own form: write check; removes the first occurrence of the id
  // from the list (eOk; eInvalidInput for a null id).
  OdResult removeField(const OdDbObjectId& fieldId) override;
  OdDbObjectIdArray fieldIds() const;

 protected:
  explicit OdDbFieldList(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbFieldList> OdDbFieldListPtr;

#endif  // OD_ODDBFIELDLIST_H
