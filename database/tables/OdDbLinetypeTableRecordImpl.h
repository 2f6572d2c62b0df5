// OdDbLinetypeTableRecordImpl: the pattern, description and alignment behind a linetype record.
#ifndef OD_ODDBLINETYPETABLERECORDIMPL_H
#define OD_ODDBLINETYPETABLERECORDIMPL_H

#include "OdDbLinetypeTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdGiLinetype.h"

class OdDbDatabase;

class OdDbLinetypeTableRecordImpl : public OdDbSymbolTableRecordImpl, public OdGiLinetype
{
 public:
  OdDbLinetypeTableRecordImpl() = default;

  static OdDbLinetypeTableRecordImpl* getImpl(const OdDbLinetypeTableRecord* pRecord)
  {
    return static_cast<OdDbLinetypeTableRecordImpl*>(pRecord->impl());
  }

  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // The base binding, then every shape-file style of the dashes that depends
  // on an xref without knowing its block takes the linetype's xref block.
  void bindXrefBlockFromName(OdDbSymbolTable* pBlockTable) override;
  // The standard records take no other name than their own (letter case
  // aside): eInvalidInput.
  void setName(const OdString& name, OdDbSymbolTableRecord* pRecord) override;

  // Sum of the absolute dash lengths, cached as the pattern length.
  double patternLength();
  void setPatternLength(double length);
  // Whether the record is one of the three standard linetypes of its database.
  bool isStandardRecord() const;

  OdString m_description;
  char m_alignment = 'A';
};

// The database's standard linetypes, from its cache, refreshed from the
// linetype table when the cached id is null or erased; null without a table.
OdDbObjectId oddbLinetypeContinuousId(OdDbDatabase* pDb);
OdDbObjectId oddbLinetypeByLayerId(OdDbDatabase* pDb);
OdDbObjectId oddbLinetypeByBlockId(OdDbDatabase* pDb);

#endif  // OD_ODDBLINETYPETABLERECORDIMPL_H
