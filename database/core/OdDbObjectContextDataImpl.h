// The data of the context data bases: version, flags, the context and the scale id.
#ifndef OD_ODDBOBJECTCONTEXTDATAIMPL_H
#define OD_ODDBOBJECTCONTEXTDATAIMPL_H

#include "OdDbObjectContextData.h"
#include "OdDbObjectImpl.h"

class OdDbDxfFiler;

class OdDbObjectContextDataImpl : public OdDbObjectImpl
{
 public:
  static OdDbObjectContextDataImpl* getImpl(const OdDbObjectContextData* pObject)
  {
    return static_cast<OdDbObjectContextDataImpl*>(pObject->impl());
  }

  // The record after the object part; the per-kind data call their parent
  // first and stop at a result other than eOk.
  virtual OdResult readDwgFields(OdDbDwgFiler* pFiler);
  virtual void writeDwgFields(OdDbDwgFiler* pFiler) const;
  // Version 21 and older: erased when round-trip saving is off; for DXF with
  // it on, handed over to a proxy.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // The version of a DXF record of the filer's file version, stored back.
  OdInt16 versionToWrite(const OdDbDxfFiler* pFiler);

  OdInt16 m_version = 3;
  bool m_bTransient = true;
  bool m_bAux = false;
  bool m_bDefault = false;
  OdDbObjectContextPtr m_pContext;
};

class OdDbAnnotScaleObjectContextDataImpl : public OdDbObjectContextDataImpl
{
 public:
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Resolves the context from the scale id after a load.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // Holds the context of the scale id's SCALE object from the database's
  // scale collection; nothing (and no error) when any step fails.
  void resolveContext();

  OdDbObjectId m_scaleId;
};

#endif  // OD_ODDBOBJECTCONTEXTDATAIMPL_H
