// OdDbAnnotScaleObjectContextData: context data tied to an annotation scale.
#ifndef OD_ODDBANNOTSCALEOBJECTCONTEXTDATA_H
#define OD_ODDBANNOTSCALEOBJECTCONTEXTDATA_H

#include "OdDbObjectContextData.h"

// Adds the id of the scale's SCALE object (OdDbScale), filed as a hard
// pointer, and resolves the context from it through the database's
// "ACDB_ANNOTATIONSCALES" collection (after a load and whenever no context is
// held). The per-kind data of annotative entities derive from it.
class OdDbAnnotScaleObjectContextData : public OdDbObjectContextData
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotScaleObjectContextData);

  OdDbAnnotScaleObjectContextData();
  ~OdDbAnnotScaleObjectContextData() override;

  // After the base groups: "AcDbAnnotScaleObjectContextData", then 340 with
  // the scale id. A record without the marker reads nothing of it; a marker
  // followed by another group than 340 is eBadDxfSequence.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // Resolves the context from the scale id when none is held.
  OdDbObjectContext* context() const override;
  // Also stores the context's identifier as the scale id.
  void setContext(const OdDbObjectContext* pContext) override;
  // The SCALE object's ratio. eNullObjectPointer (output untouched) when the
  // scale id opens no object; OdError_NotThatKindOfClass for another object.
  virtual OdResult getScale(double& scale) const;

  OdDbObjectId scaleId() const;

 protected:
  explicit OdDbAnnotScaleObjectContextData(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbAnnotScaleObjectContextData> OdDbAnnotScaleObjectContextDataPtr;

#endif  // OD_ODDBANNOTSCALEOBJECTCONTEXTDATA_H
