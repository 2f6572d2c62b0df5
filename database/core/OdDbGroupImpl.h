// The implementation record of groups.
#ifndef OD_ODDBGROUPIMPL_H
#define OD_ODDBGROUPIMPL_H

#include "OdDbObjectImpl.h"

class OdDbGroupImpl : public OdDbObjectImpl
{
 public:
  enum
  {
    kAnonymous = 1,
    kWblockMarked = 2
  };

  // Reports members that lost the group as reactor and entries that are no
  // entities; repairs them when fixing.
  void audit(OdAuditInfo* pAuditInfo) override;
  // An anonymous group without members erases itself.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  OdString m_description;
  // Entries may be null (left by removals) or ids of erased objects.
  OdDbObjectIdArray m_members;
  OdUInt16 m_flags = 0;
  OdUInt8 m_selectable = 1;
};

#endif  // OD_ODDBGROUPIMPL_H
