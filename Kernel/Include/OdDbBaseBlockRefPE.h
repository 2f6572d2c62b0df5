// OdDbBaseBlockRefPE: what code shared by both databases asks of a block reference.
#ifndef OD_ODDBBASEBLOCKREFPE_H
#define OD_ODDBBASEBLOCKREFPE_H

#include "Ge/OdGeMatrix3d.h"
#include "OdRxIterator.h"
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
  // A counted iterator over the reference's attributes, handed out opened
  // for read; with skipErased erased attributes are passed over.
  virtual OdRxIteratorPtr newAttributeIterator(const OdRxObject* pRef, bool skipErased) const = 0;
  virtual bool isAttribute(const OdRxObject* pObject) const = 0;
  virtual bool isBlockReference(const OdRxObject* pObject) const = 0;
  // True when the object is an array (multiple) insert.
  virtual bool isMInsert(const OdRxObject* pObject) const = 0;
  // True when the object is a block reference and of no derived class.
  virtual bool isPlainBlockReference(const OdRxObject* pObject) const = 0;
};

typedef OdSmartPtr<OdDbBaseBlockRefPE> OdDbBaseBlockRefPEPtr;

#endif  // OD_ODDBBASEBLOCKREFPE_H
