// OdDbBaseBlockRefPE: what code shared by both databases asks of a block reference.
#ifndef OD_ODDBBASEBLOCKREFPE_H
#define OD_ODDBBASEBLOCKREFPE_H

#include "Ge/OdGeMatrix3d.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

struct OdDbStub;

class OdDbBaseBlockRefPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseBlockRefPE);

  // The block that the reference inserts.
  virtual OdDbStub* blockId(const OdRxObject* pRef) const = 0;
  // The transform from the block's coordinates into the reference's space.
  virtual OdGeMatrix3d blockTransform(const OdRxObject* pRef) const = 0;
  virtual bool isBlockReference(const OdRxObject* pRef) const = 0;
  // True when the reference is an array (multiple) insert.
  virtual bool isArrayReference(const OdRxObject* pRef) const = 0;
  virtual bool isAttribute(const OdRxObject* pRef) const = 0;
};

typedef OdSmartPtr<OdDbBaseBlockRefPE> OdDbBaseBlockRefPEPtr;

#endif  // OD_ODDBBASEBLOCKREFPE_H
