// OdDbBlockBeginImpl and OdDbBlockEndImpl: the implementation records of the block begin and end entities.
#ifndef OD_ODDBBLOCKBEGINIMPL_H
#define OD_ODDBBLOCKBEGINIMPL_H

#include "OdDbBlockBegin.h"
#include "OdDbEntityImpl.h"

class OdDbBlockBeginImpl : public OdDbEntityImpl
{
public:
  static OdDbBlockBeginImpl* getImpl(const OdDbBlockBegin* pEntity)
  {
    return static_cast<OdDbBlockBeginImpl*>(OdDbEntityImpl::getImpl(pEntity));
  }
  // An anonymous block name read from DWG while objects load on several
  // threads, kept for the loader; empty otherwise.
  OdString m_pendingName;
};

class OdDbBlockEndImpl : public OdDbEntityImpl
{
};

#endif  // OD_ODDBBLOCKBEGINIMPL_H
