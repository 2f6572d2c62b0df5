// OdDbSequenceEndImpl: the implementation record of the sequence end entity.
#ifndef OD_ODDBSEQUENCEENDIMPL_H
#define OD_ODDBSEQUENCEENDIMPL_H

#include "OdDbEntityImpl.h"
#include "OdDbSequenceEnd.h"

class OdDbSequenceEndImpl : public OdDbEntityImpl
{
 public:
  static OdDbSequenceEndImpl* getImpl(const OdDbSequenceEnd* pSeqEnd)
  {
    return static_cast<OdDbSequenceEndImpl*>(OdDbEntityImpl::getImpl(pSeqEnd));
  }

  // Group -2 (bag filer): the owner's id. OdError eObjectNotInDatabase when
  // the sequence end has no id. Other groups go to the entity's handler.
  void readDxfGroup(OdDbDxfFiler* pFiler, int groupCode) override;
};

#endif  // OD_ODDBSEQUENCEENDIMPL_H
