// OdDbBaseBlockPE: what code shared by both databases asks of a block record.
#ifndef OD_ODDBBASEBLOCKPE_H
#define OD_ODDBBASEBLOCKPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

struct OdDbStub;

class OdDbBaseBlockPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseBlockPE);

  // The layout of a block (null for blocks that are not layouts).
  virtual OdDbStub* layoutId(const OdRxObject* pBlock) const = 0;
  // Bit 0x10 of the block record's flag word.
  virtual bool blockFlag(const OdRxObject* pBlock) const = 0;
};

typedef OdSmartPtr<OdDbBaseBlockPE> OdDbBaseBlockPEPtr;

#endif  // OD_ODDBBASEBLOCKPE_H
