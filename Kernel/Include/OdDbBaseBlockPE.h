// OdDbBaseBlockPE: what code shared by both databases asks of a block record.
#ifndef OD_ODDBBASEBLOCKPE_H
#define OD_ODDBBASEBLOCKPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;
struct OdDbStub;

class OdDbBaseBlockPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseBlockPE);

  // Whether block references have registered themselves with the block.
  virtual bool hasRegisteredReferences(const OdRxObject* pBlock) const = 0;
  virtual bool isExternalReference(const OdRxObject* pBlock) const = 0;
  // The database of a resolved external reference block; null otherwise.
  virtual OdDbBaseDatabase* xrefDatabase(const OdRxObject* pBlock) const = 0;
  // The layout of a block (null for blocks that are not layouts).
  virtual OdDbStub* layoutId(const OdRxObject* pBlock) const = 0;
};

typedef OdSmartPtr<OdDbBaseBlockPE> OdDbBaseBlockPEPtr;

#endif  // OD_ODDBBASEBLOCKPE_H
