// OdDbAuditFiler: the filer an audit run writes every object into, and the two
// filers that repair what it finds.
#ifndef OD_ODDBAUDITFILER_H
#define OD_ODDBAUDITFILER_H

#include <set>

#include "OdCopyFilerBase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbObjectId.h"
#include "OdIdFiler.h"
#include "OdMemoryStreamImpl.h"

class OdDbObject;

// Stores nothing: it looks at what an object writes. Ownership references
// feed the controller's queue (each id once) and reveal objects owned twice
// or owned by another object than their owner id says; reals of classes
// whose name begins with "AcDb" (letter case ignored) reveal magnitudes of
// 1e100 and more. The controller supplies the database and the audit info.
class OdDbAuditFiler : public OdIdFiler
{
public:
  OdDbAuditFiler() = default;

  // 1.
  FilerType filerType() const override;
  bool usesReferences() const override;

  void writeDouble(double value) override;
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeSoftPointerId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  void writePoint2d(const OdGePoint2d& value) override;
  void writePoint3d(const OdGePoint3d& value) override;
  void writeVector2d(const OdGeVector2d& value) override;
  void writeVector3d(const OdGeVector3d& value) override;
  void writeScale3d(const OdGeScale3d& value) override;

  // Audits one open object (open for write when the audit fixes errors): its
  // own audit, then its fields through this filer and, when fixing, the
  // repairs. An OdError on the way is reported as "Audit Failed" against the
  // object, which is erased when fixing. Objects of another database than
  // the controller's are left alone.
  void auditObject(OdDbObject* pObject);

  // The reports; each id or object is reported once per audited object.
  void reportInvalidReal(const wchar_t* name, double value, double defaultValue);
  void reportWrongOwner(OdDbObject* pOwned);
  void reportDuplicateOwnership(const OdDbObjectId& id);

  // The repairs, each counting what it fixed.
  void dropDuplicateReferences(OdDbObject* pObject);
  void fixOwners(OdDbObject* pObject);
  void fixReals(OdDbObject* pObject);

private:
  void checkOwnership(const OdDbObjectId& id, ReferenceType type);
  void checkReal(const wchar_t* name, double value, double defaultValue);
  void reset();

  OdDbObjectId m_currentId;
  std::set<OdDbObjectId> m_idsToDrop;
  std::set<OdDbObjectId> m_objectsToReown;
  OdUInt32 m_nInvalidReals = 0;
  bool m_bBuiltInClass = true;
};

typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > >
    OdDbAuditCopyFilerBase;

// A copy filer (written, rewound, read back) that takes the audit filer's
// controller and wants no references.
class OdDbAuditRepairFiler : public OdDbAuditCopyFilerBase
{
public:
  OdDbAuditRepairFiler() : OdDbAuditCopyFilerBase(1024) {}
  bool usesReferences() const override;
  void setController(OdDbFilerController* pController) override;
  OdDbFilerController* controller() const override;
  void rewind();

private:
  OdDbFilerController* m_pController = nullptr;
};

// Reads the ownership references equal to the id to remove as null. Filer
// type 4.
class OdDbIdRemoveFiler : public OdDbAuditRepairFiler
{
public:
  FilerType filerType() const override;
  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;

  OdDbObjectId m_idToRemove;
};

// Reads reals of magnitude 1e100 and more as 0; scale components also when
// they lie within 1e-10 of 0 or are not numbers, as 1.
class OdDbDoubleFixFiler : public OdDbAuditRepairFiler
{
public:
  double readDouble() override;
  OdGePoint2d readPoint2d() override;
  OdGePoint3d readPoint3d() override;
  OdGeVector2d readVector2d() override;
  OdGeVector3d readVector3d() override;
  OdGeScale3d readScale3d() override;
};

#endif  // OD_ODDBAUDITFILER_H
