// OdDbField: an object that computes a text value and is attached to a property of another object.
#ifndef OD_ODDBFIELD_H
#define OD_ODDBFIELD_H

#include "OdDbObject.h"

// What attaching fields needs of a field: its child fields (owned by it) and
// adding it to a database. Evaluation, formats and filing of fields come with
// the field classes themselves; until then this is the whole class.
class OdDbField : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbField);

  OdDbField();
  ~OdDbField() override;

  // eAlreadyInDatabase for a field that has an id; else adds it.
  OdResult addToDatabase(OdDbDatabase* pDb, const OdDbObjectId& ownerId = OdDbObjectId());
  // The ids of the child fields.
  OdDbObjectIdArray childIds() const;

 protected:
  explicit OdDbField(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbField> OdDbFieldPtr;

#endif  // OD_ODDBFIELD_H
