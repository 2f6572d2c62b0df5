// OdDbAnnotationScale: an annotation scale as a context of the scale collection.
#ifndef OD_ODDBANNOTATIONSCALE_H
#define OD_ODDBANNOTATIONSCALE_H

#include "OdDbObjectContext.h"
#include "OdDbObjectId.h"

// The in-memory side of a SCALE object (OdDbScale). A context tied to a SCALE
// object (its scale object id is valid) reads its units from that object and
// writes names and units through to it; its cached name wins over the stored
// one. A context made on its own is untied and temporary.
class OdDbAnnotationScale : public OdDbObjectContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScale);

  OdDbAnnotationScale();
  ~OdDbAnnotationScale() override;

  // Copies another context (all fields) or takes the values of a SCALE object
  // (untied); any other source changes nothing.
  void copyFrom(const OdRxObject* pSource) override;

  OdString getName() const override;
  // Always eOk; a tied context renames its SCALE object too.
  OdResult setName(const OdString& name) override;
  // The scale object id (0 for a null id).
  OdUInt64 uniqueIdentifier() const override;
  // "ACDB_ANNOTATIONSCALES".
  OdString collectionName() const override;

  double paperUnits() const;
  // eInvalidInput (nothing changed) for a value <= 0 or NaN.
  OdResult setPaperUnits(double paperUnits);
  double drawingUnits() const;
  OdResult setDrawingUnits(double drawingUnits);
  // Paper units / drawing units. eArithmeticOverflow (output untouched) for
  // an untied context whose drawing units lie within 1e-10 of 0.
  OdResult getScale(double& scale) const;
  bool isTemporaryScale() const;
  bool matchesScaleId(const OdDbObjectId& id) const;

  // The cached values as the collections fill them (no write-through).
  struct Data
  {
    OdString name;
    double paperUnits = 1.0;
    double drawingUnits = 1.0;
    bool unitScale = false;
    bool temporary = true;
    OdDbObjectId scaleId;
  };
  Data& data() { return m_data; }
  const Data& data() const { return m_data; }

 private:
  Data m_data;
};

typedef OdSmartPtr<OdDbAnnotationScale> OdDbAnnotationScalePtr;

#endif  // OD_ODDBANNOTATIONSCALE_H
