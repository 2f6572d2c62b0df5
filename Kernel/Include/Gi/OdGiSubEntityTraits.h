// OdGiSubEntityTraits: the traits in force for the primitives that follow.
#ifndef OD_ODGISUBENTITYTRAITS_H
#define OD_ODGISUBENTITYTRAITS_H

#include "Gi/OdGiDrawableTraits.h"
#include "Gi/OdGiTypes.h"
#include "Gs/OdGsMarker.h"
#include "OdDbLineWeight.h"
#include "OdDbPlotStyleNameType.h"

class OdCmEntityColor;
class OdCmTransparency;
class OdDbStub;
class OdGeVector3d;
class OdGiDgLinetypeModifiers;
class OdGiFill;
class OdGiMapper;

// Traits are state: a value set stays in force until it is set again. Setters
// store copies of values and counted references to fills. Implementations that
// track changes mark them in a 32-bit mask with the SubEntityTraitsChanged bits.
class OdGiSubEntityTraits : public OdGiDrawableTraits
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiSubEntityTraits);

  enum ShadowFlags
  {
    kShadowsCastAndReceive = 0,
    kShadowsDoesNotCast = 1,
    kShadowsDoesNotReceive = 2,
    kShadowsIgnore = 3
  };

  enum SelectionFlags
  {
    kNoSelectionFlags = 0,
    kSelectionIgnore = 1
  };

  // Change bits of the traits.
  enum SubEntityTraitsChanged
  {
    kColorChanged = 0x1,  // colour and true colour
    kLayerChanged = 0x2,
    kLineTypeChanged = 0x4,
    kFillTypeChanged = 0x8,
    kLineWeightChanged = 0x10,
    kLineTypeScaleChanged = 0x20,
    kThicknessChanged = 0x40,
    kPlotStyleChanged = 0x80,
    kMaterialChanged = 0x100,
    kMapperChanged = 0x200,
    kVisualStyleChanged = 0x400,
    kTransparencyChanged = 0x800,
    kDrawFlagsChanged = 0x1000,
    kSelectionGeomChanged = 0x2000,
    kShadowsChanged = 0x4000,
    kSectionableChanged = 0x8000,
    kSelectionFlagsChanged = 0x10000,
    kSecColorChanged = 0x20000,
    kLineStyleModifiersChanged = 0x40000,
    kFillChanged = 0x80000,
    kAllChanged = 0x1fffff
  };

  // The record pushed by pushStyleOverride. A field that the flags do not give
  // keeps its default (scales 1.0, style codes 2).
  struct StyleOverride
  {
    enum Flags
    {
      kScaleGiven = 1,
      kStyleCodesGiven = 2
    };
    OdUInt32 m_flags = 0;
    double m_scale = 1.0;
    double m_effectiveScale = 1.0;
    OdInt32 m_styleCode1 = 2;
    OdInt32 m_styleCode2 = 2;
  };

  // Setters, in slot order. Colour index: 0 by block, 256 by layer, 257 none.
  virtual void setColor(OdUInt16 color) = 0;
  virtual void setTrueColor(const OdCmEntityColor& color) = 0;
  virtual void setLayer(OdDbStub* layerId) = 0;
  virtual void setLineType(OdDbStub* lineTypeId) = 0;
  virtual void setSelectionMarker(OdGsMarker selectionMarker) = 0;
  virtual void setFillType(OdGiFillType fillType) = 0;
  // Base: does nothing.
  virtual void setFillPlane(const OdGeVector3d* pNormal = nullptr);
  virtual void setLineWeight(OdDb::LineWeight lineWeight) = 0;
  virtual void setLineTypeScale(double lineTypeScale = 1.0) = 0;
  virtual void setThickness(double thickness) = 0;
  virtual void setPlotStyleName(OdDb::PlotStyleNameType plotStyleNameType,
                                OdDbStub* plotStyleNameId = nullptr) = 0;
  virtual void setMaterial(OdDbStub* materialId) = 0;
  virtual void setMapper(const OdGiMapper* pMapper) = 0;
  // Base bodies of the following setters do nothing.
  virtual void setVisualStyle(OdDbStub* visualStyleId);
  virtual void setTransparency(const OdCmTransparency& transparency);
  virtual void setDrawFlags(OdUInt32 drawFlags);
  virtual void setSelectionGeom(bool bSelectionGeom);
  virtual void setShadowFlags(ShadowFlags shadowFlags);
  virtual void setSectionable(bool bSectionable);
  virtual void setSelectionFlags(SelectionFlags selectionFlags);

  // Getters, in the same order.
  virtual OdUInt16 color() const = 0;
  virtual OdCmEntityColor trueColor() const = 0;
  virtual OdDbStub* layer() const = 0;
  virtual OdDbStub* lineType() const = 0;
  virtual OdGiFillType fillType() const = 0;
  // Base: false, normal unchanged.
  virtual bool fillPlane(OdGeVector3d& normal);
  virtual OdDb::LineWeight lineWeight() const = 0;
  virtual double lineTypeScale() const = 0;
  virtual double thickness() const = 0;
  virtual OdDb::PlotStyleNameType plotStyleNameType() const = 0;
  virtual OdDbStub* plotStyleNameId() const = 0;
  virtual OdDbStub* material() const = 0;
  virtual const OdGiMapper* mapper() const = 0;
  // Base answers: null, transparency 0, 0, false, kShadowsCastAndReceive,
  // false, kNoSelectionFlags.
  virtual OdDbStub* visualStyle() const;
  virtual OdCmTransparency transparency() const;
  virtual OdUInt32 drawFlags() const;
  virtual bool selectionGeom() const;
  virtual ShadowFlags shadowFlags() const;
  virtual bool sectionable() const;
  virtual SelectionFlags selectionFlags() const;

  // Later traits. Base setters do nothing; getters answer a true colour with
  // RGB 0, null modifiers and null fill.
  virtual void setSecondaryTrueColor(const OdCmEntityColor& color);
  virtual OdCmEntityColor secondaryTrueColor() const;
  virtual void setLineStyleModifiers(const OdGiDgLinetypeModifiers* pModifiers);
  virtual const OdGiDgLinetypeModifiers* lineStyleModifiers() const;
  virtual void setFill(const OdGiFill* pFill);
  virtual const OdGiFill* fill() const;

  // Style overrides form a stack; a null record pushes the defaults. Base:
  // pushes nothing and answers false.
  virtual bool pushStyleOverride(const StyleOverride* pOverride);
  virtual void popStyleOverride();

  // Opaque capability word; base 3.
  virtual OdUInt32 capabilityFlags() const;

  // Base: does nothing.
  virtual void reservedTraitsOperation();
};

typedef OdSmartPtr<OdGiSubEntityTraits> OdGiSubEntityTraitsPtr;

#endif  // OD_ODGISUBENTITYTRAITS_H
