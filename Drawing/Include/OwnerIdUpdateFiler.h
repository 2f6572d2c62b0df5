// OwnerIdUpdateFiler: makes one object the owner of everything it owns.
#ifndef OD_OWNERIDUPDATEFILER_H
#define OD_OWNERIDUPDATEFILER_H

#include "OdIdFiler.h"
#include "OdStaticRxObject.h"

class OdDbDatabase;

// An id filer that lives on its user's stack. Set the owner id, then let the
// owning object write its DWG fields into the filer: every id it writes as a
// soft or hard ownership reference (or hands over through addReference as
// one) gets the owner id in its stub. Pointer references are ignored. An
// object not in memory (paged out or still on file) is opened once first,
// which loads it. No undo is recorded and the owned objects are not opened
// for write.
class OwnerIdUpdateFiler : public OdStaticRxObject<OdIdFiler>
{
public:
  explicit OwnerIdUpdateFiler(OdDbDatabase* pDb) : m_pDb(pDb) {}

  void setOwnerId(const OdDbObjectId& ownerId) { m_ownerId = ownerId; }
  OdDbObjectId ownerId() const { return m_ownerId; }

  OdDbDatabase* database() const override;
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeSoftPointerId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  void addReference(const OdDbObjectId& id, ReferenceType kind) override;

private:
  OdDbObjectId m_ownerId;
  OdDbDatabase* m_pDb;
};

#endif  // OD_OWNERIDUPDATEFILER_H
