// OdDbAnnotativeObjectPE: the extension through which an object is asked and made annotative.
#ifndef OD_ODDBANNOTATIVEOBJECTPE_H
#define OD_ODDBANNOTATIVEOBJECTPE_H

#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbObject;

// Attached to the classes whose objects can be annotative (block records
// among them). Whether an object is annotative is kept in its
// "AcadAnnotative" extended data.
class OdDbAnnotativeObjectPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotativeObjectPE);

  virtual bool isAnnotative(const OdDbObject* pObject) const = 0;
  virtual OdResult setAnnotative(OdDbObject* pObject, bool annotative) = 0;
  virtual OdResult queryState(const OdDbObject* pObject, bool& state) const = 0;
  // The extra flag of the extended data; false here.
  virtual bool extraFlag(const OdDbObject* pObject) const;
  // eNotImplementedYet here.
  virtual OdResult setExtraFlag(OdDbObject* pObject, bool flag);
  // eNotImplementedYet here.
  virtual OdResult resetContextData(OdDbObject* pObject);
};

typedef OdSmartPtr<OdDbAnnotativeObjectPE> OdDbAnnotativeObjectPEPtr;

#endif  // OD_ODDBANNOTATIVEOBJECTPE_H
