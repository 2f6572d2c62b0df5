// OdDbBaseBlockRefPEImpl: the drawing database's answer to the generic block reference interface.
#ifndef OD_ODDBBASEBLOCKREFPEIMPL_H
#define OD_ODDBBASEBLOCKREFPEIMPL_H

#include "OdDbBaseBlockRefPE.h"

// For block references and their derived classes. The class tests answer
// false for null and never throw; the reads throw OdError eNullObjectPointer
// for null and OdError_NotThatKindOfClass for an object that is no block
// reference.
class OdDbBaseBlockRefPEImpl : public OdDbBaseBlockRefPE
{
 public:
  OdDbStub* blockId(const OdRxObject* pRef) const override;
  // Scale, rotation, normal and position, less the block's base point.
  OdGeMatrix3d blockTransform(const OdRxObject* pRef) const override;
  // The reference's attribute iterator, started at the beginning with the
  // flag, wrapped.
  OdRxIteratorPtr newAttributeIterator(const OdRxObject* pRef, bool skipErased) const override;
  bool isAttribute(const OdRxObject* pObject) const override;
  // Always true: the extension is only found on block references.
  bool isBlockReference(const OdRxObject* pObject) const override;
  bool isMInsert(const OdRxObject* pObject) const override;
  bool isPlainBlockReference(const OdRxObject* pObject) const override;
};

#endif  // OD_ODDBBASEBLOCKREFPEIMPL_H
