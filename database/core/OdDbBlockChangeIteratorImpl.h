// The implementation of block change iterators and the stub data of index updates.
#ifndef OD_ODDBBLOCKCHANGEITERATORIMPL_H
#define OD_ODDBBLOCKCHANGEITERATORIMPL_H

#include "OdDbBlockChangeIterator.h"
#include "OdDbIndexUpdateRecord.h"
#include "RxObjectImpl.h"

struct OdDbStub;

// Registered as "OdDbBlockChangeIteratorImpl" without creation function:
// createObject throws (eNotInitializedYet unregistered, else eNotApplicable).
// The library makes them directly.
class OdDbBlockChangeIteratorImpl : public OdRxObjectImpl<OdRxObject>,
                                    public OdDbBlockChangeIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockChangeIteratorImpl);

  OdDbBlockChangeIteratorImpl();
  ~OdDbBlockChangeIteratorImpl() override;

  OdDbObjectIdArray m_changes;
  // Position in m_changes; -1 when the list was empty at start.
  int m_position = -1;
  OdDbIndexUpdateRecord m_updateRecord;
  OdDbObjectIdArray m_secondList;
};

// The data value of an index update kept in a stub: 0 without one.
OdUInt32 oddbStubIndexData(const OdDbStub* pStub);
void oddbSetStubIndexData(OdDbStub* pStub, OdUInt32 data);

#endif  // OD_ODDBBLOCKCHANGEITERATORIMPL_H
