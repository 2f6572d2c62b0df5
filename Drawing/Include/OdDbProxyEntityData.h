// OdDbProxyEntityData: the transform applied to an entity while it was a proxy.
#ifndef OD_ODDBPROXYENTITYDATA_H
#define OD_ODDBPROXYENTITYDATA_H

#include "OdDbObject.h"

class OdGeMatrix3d;

// Kept under "ACAD_PROXY_DATA" in the extension dictionary of a transformed
// proxy entity, accumulating its transforms. When the entity exists again as
// an object of its own class, oddbApplyProxyEntityData applies the matrix and
// removes the object.
class OdDbProxyEntityData : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyEntityData);

  // An object with its own, separately allocated implementation; identity.
  OdDbProxyEntityData();
  ~OdDbProxyEntityData() override;

  // A copy of the matrix (read access).
  OdGeMatrix3d transform() const;
  // Write check with undo, then stores the matrix.
  void setTransform(const OdGeMatrix3d& xform);

  // After the object part, the 16 entries row by row as reals.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // After the object part, the marker "AcDbProxyEntityData" and the entry of
  // row r, column c under group 41 + 4r + c: 41 to 49 as reals, 50 to 56 as
  // angles. Missing codes keep their entries.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbProxyEntityData(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbProxyEntityData> OdDbProxyEntityDataPtr;

// Applies and removes the pending transform of pObject (open for write): the
// matrix of its "ACAD_PROXY_DATA" entry goes to the entity and the data object
// is erased; then an empty extension dictionary is released. Nothing for a
// proxy entity or an object without a readable extension dictionary.
// OdError_NotThatKindOfClass for an entry of another class.
void oddbApplyProxyEntityData(OdDbObject* pObject);

#endif  // OD_ODDBPROXYENTITYDATA_H
