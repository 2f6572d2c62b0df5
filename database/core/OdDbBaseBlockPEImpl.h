// OdDbBaseBlockPEImpl: the drawing database's answer to the generic block interface.
#ifndef OD_ODDBBASEBLOCKPEIMPL_H
#define OD_ODDBBASEBLOCKPEIMPL_H

#include "OdDbBaseBlockPE.h"

class OdDbBlockTableRecord;
class OdDbDatabase;

// Attached to OdDbBlockTableRecord. Another object throws
// OdError_NotThatKindOfClass; a null block answers false to
// hasRegisteredReferences, the other queries throw OdError
// eNullObjectPointer for it.
class OdDbBaseBlockPEImpl : public OdDbBaseBlockPE
{
 public:
  // Set once a block reference has registered itself in the block's list of
  // references.
  bool hasRegisteredReferences(const OdRxObject* pBlock) const override;
  // Record flag 4.
  bool isExternalReference(const OdRxObject* pBlock) const override;
  OdDbBaseDatabase* xrefDatabase(const OdRxObject* pBlock) const override;
  OdDbStub* layoutId(const OdRxObject* pBlock) const override;
};

// External references: the database attached to a resolved external
// reference block. Null until the xref manager attaches databases to blocks.
OdDbDatabase* oddbXrefDatabaseOfBlock(const OdDbBlockTableRecord* pBlock);

#endif  // OD_ODDBBASEBLOCKPEIMPL_H
