// The data of a draw order table: the recorded exceptions, their reverse index and the full order.
#ifndef OD_ODDBSORTENTSTABLEIMPL_H
#define OD_ODDBSORTENTSTABLEIMPL_H

#include <list>
#include <map>

#include "OdArray.h"
#include "OdDbHandle.h"
#include "OdDbObjectImpl.h"
#include "OdDbSortentsTable.h"

class OdDbSortentsTableImpl : public OdDbObjectImpl
{
 public:
  struct HandlePair
  {
    OdDbHandle sortHandle;
    OdDbObjectId entityId;
  };
  // Entities ordered by their own handle (unsigned).
  struct ByOwnHandle
  {
    bool operator()(const OdDbObjectId& a, const OdDbObjectId& b) const
    {
      return OdUInt64(a.getHandle()) < OdUInt64(b.getHandle());
    }
  };

  static OdDbSortentsTableImpl* getImpl(const OdDbSortentsTable* pTable)
  {
    return static_cast<OdDbSortentsTableImpl*>(pTable->impl());
  }

  // The stored block id when it is valid; otherwise the block that owns the
  // table's owner dictionary (cached), which may stay invalid.
  OdDbObjectId blockId();
  // Records sort handle s for entity e, replacing an earlier one.
  void setSortHandle(OdDbHandle sortHandle, const OdDbObjectId& entityId);
  // Builds drawOrder from the block's entities when it is empty.
  void buildDrawOrder();
  // Records the exceptions of drawOrder in the maps, once per change.
  void syncIndexes();
  void clearIndexes();
  // The first position of the entity in drawOrder, or its length.
  unsigned indexOf(const OdDbObjectId& entityId) const;

  std::map<OdDbObjectId, OdDbHandle, ByOwnHandle> m_sortHandleByEntity;
  std::map<OdUInt64, std::list<OdDbObjectId>> m_entitiesBySortHandle;
  bool m_bIndexesCurrent = false;
  OdArray<HandlePair> m_drawOrder;
  OdDbObjectId m_blockId;

 private:
  void unlist(OdUInt64 sortHandle, const OdDbObjectId& entityId);
};

#endif  // OD_ODDBSORTENTSTABLEIMPL_H
