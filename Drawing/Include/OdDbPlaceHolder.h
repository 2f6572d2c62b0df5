// OdDbPlaceHolder: an object without data of its own, kept where an entry must exist.
#ifndef OD_ODDBPLACEHOLDER_H
#define OD_ODDBPLACEHOLDER_H

#include "OdDbObject.h"

// Its DWG form is the object part alone.
class OdDbPlaceHolder : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPlaceHolder);

  OdDbPlaceHolder();
  ~OdDbPlaceHolder() override;

  // DXF: the object part; files up to AC1014 also carry the subclass marker.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbPlaceHolder(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbPlaceHolder> OdDbPlaceHolderPtr;

#endif  // OD_ODDBPLACEHOLDER_H
