// OdDbMLeader: the multileader entity, one content with leaders running to it.
#ifndef OD_ODDBMLEADER_H
#define OD_ODDBMLEADER_H

#include "OdDbEntity.h"

class OdDbMLeaderImpl;

// Registered as "AcDbMLeader" (DXF "MULTILEADER"). The entity keeps its own
// copy of every style property; its geometry that depends on the annotation
// scale lives in its context records.
class OdDbMLeader : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMLeader);

  OdDbMLeader();
  ~OdDbMLeader() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbMLeader(OdDbEntityImpl* pImpl);
};

typedef OdSmartPtr<OdDbMLeader> OdDbMLeaderPtr;

#endif  // OD_ODDBMLEADER_H
