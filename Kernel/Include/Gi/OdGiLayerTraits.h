// OdGiLayerTraits: the traits a layer hands to the drawing pipeline from its setAttributes.
#ifndef OD_ODGILAYERTRAITS_H
#define OD_ODGILAYERTRAITS_H

#include "Gi/OdGiDrawableTraits.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdDbLineWeight.h"
#include "OdDbPlotStyleNameType.h"

class OdDbStub;

// A layer record fills these through its setAttributes and answers the layer
// flags below; the vectorizer resolves "by layer" values from them. Ids are
// database stubs (null for none).
class OdGiLayerTraits : public OdGiDrawableTraits
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiLayerTraits);

  // Drawable flags a layer answers from setAttributes.
  enum LayerFlags : OdUInt32
  {
    kLayerZero = 0x8000,
    kFrozen = 0x10000,
    kOff = 0x20000,
    kPlottable = 0x40000,
    kLocked = 0x80000
  };

  virtual OdCmEntityColor color() const = 0;
  virtual OdDb::LineWeight lineWeight() const = 0;
  virtual OdDbStub* lineType() const = 0;
  virtual OdDb::PlotStyleNameType plotStyleNameType() const = 0;
  virtual OdDbStub* plotStyleNameId() const = 0;
  virtual OdDbStub* material() const = 0;
  virtual OdCmTransparency transparency() const = 0;

  virtual void setColor(const OdCmEntityColor& color) = 0;
  virtual void setLineWeight(OdDb::LineWeight lineWeight) = 0;
  virtual void setLineType(OdDbStub* lineTypeId) = 0;
  virtual void setPlotStyleName(OdDb::PlotStyleNameType type,
                                OdDbStub* plotStyleNameId = nullptr) = 0;
  virtual void setMaterial(OdDbStub* materialId) = 0;
  virtual void setTransparency(const OdCmTransparency& transparency) = 0;
};

typedef OdSmartPtr<OdGiLayerTraits> OdGiLayerTraitsPtr;

#endif  // OD_ODGILAYERTRAITS_H
