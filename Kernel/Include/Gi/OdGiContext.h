// OdGiContext: the drawing context handed to every vectorizer.
#ifndef OD_ODGICONTEXT_H
#define OD_ODGICONTEXT_H

#include "Gi/OdGiDrawable.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdRxObject;
typedef OdRxObject OdDbBaseDatabase;
class OdDbHandle;
class OdDbStub;
class OdGeVector3d;
class OdGePoint3d;
class OdGiCommonDraw;
class OdGiTextStyle;
class OdPsPlotStyleData;
class OdString;

// Access to the database being drawn, text and shape drawing, and the drawing
// settings. The base answers every setting with the defaults documented below
// and draws nothing; database contexts override them with the drawing's
// settings. Only database and openDrawable must be provided.
class OdGiContext : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiContext);

  // Kinds of fadePercentage.
  enum FadingType
  {
    kLockedLayerFade = 0,
    kXrefFade = 1,
    kRefEditFade = 2
  };

  // Kinds of lineWeightStyle.
  enum LineWeightStyle
  {
    kPointLineWeight = 0,
    kLineCapStyle = 1,
    kLineJoinStyle = 2
  };

  // Answers of plotStyleType.
  enum PStyleType
  {
    kPsNone = 0,
    kPsByColor = 1,
    kPsByName = 2
  };

  // Bits of drawContextFlags.
  enum DrawContextFlags
  {
    kPlotGeneration = 1,
    kDisplaySilhouettes = 2  // read by OdGiCommonDraw::displaySilhouettes
  };

  // The database being drawn.
  virtual OdDbBaseDatabase* database() const = 0;

  // Opens a database stub as a drawable; a new reference for the caller.
  virtual OdGiDrawablePtr openDrawable(OdDbStub* pId) = 0;

  // The line weight the default line weight stands for; base 0.
  virtual OdUInt32 defaultLineWeight() const;

  // Global linetype scale; base 1.0.
  virtual double linetypeScale() const;

  // Fills textStyle with the default text style; the base leaves it unchanged.
  virtual void defaultTextStyle(OdGiTextStyle& textStyle);

  // Text and shape drawing and extents; the base draws nothing and leaves the
  // outputs unchanged.
  virtual void drawShape(OdGiCommonDraw* pDraw, OdGePoint3d& position, int shapeNumber,
                         const OdGiTextStyle* pTextStyle);
  virtual void drawShapeOriented(OdGiCommonDraw* pDraw, const OdGePoint3d& position,
                                 const OdGeVector3d& u, const OdGeVector3d& v, int shapeNumber,
                                 const OdGiTextStyle* pTextStyle, const OdGeVector3d* pExtrusion);
  virtual void drawText(OdGiCommonDraw* pDraw, OdGePoint3d& position, const OdChar* msg,
                        OdInt32 length, const OdGiTextStyle* pTextStyle, OdUInt32 flags = 0);
  virtual void drawTextOfHeight(OdGiCommonDraw* pDraw, OdGePoint3d& position, const OdString& msg,
                                double height);
  virtual void drawTextOriented(OdGiCommonDraw* pDraw, const OdGePoint3d& position,
                                const OdGeVector3d& u, const OdGeVector3d& v, const OdChar* msg,
                                OdInt32 length, bool raw, const OdGiTextStyle* pTextStyle,
                                const OdGeVector3d* pExtrusion);
  virtual void textExtentsBox(const OdGiTextStyle& textStyle, const OdChar* msg, int length,
                              OdUInt32 flags, OdGePoint3d& min, OdGePoint3d& max,
                              OdGePoint3d* pEndPos = nullptr);
  virtual void shapeExtentsBox(const OdGiTextStyle& textStyle, int shapeNumber, OdGePoint3d& min,
                               OdGePoint3d& max);

  // Curve resolution percentage of a viewport; base 100.
  virtual OdUInt32 circleZoomPercent(OdDbStub* pViewportId) const;

  // Drawing for plot output; base false.
  virtual bool isPlotting() const;

  // Background colour as a colour reference 0x00BBGGRR; base 0 (black).
  virtual OdUInt32 backgroundColor() const;

  // Base answers: fill TrueType text true, 4 isolines, fill mode true, quick
  // text false, text quality 50, high image quality true.
  virtual bool fillTrueTypeText() const;
  virtual OdUInt32 numberOfIsolines() const;
  virtual bool fillMode() const;
  virtual bool quickTextMode() const;
  virtual OdUInt32 textQuality() const;
  virtual bool highImageQuality() const;

  // Fading percentage by FadingType; base 70 for kRefEditFade, else 50.
  virtual OdUInt32 fadePercentage(FadingType fadingType) const;

  // Percentage by kind; base 50 for kind 1, else 0.
  virtual OdUInt32 displayPercentage(OdUInt32 kind) const;

  // Line-weight styling by LineWeightStyle; base 1 for kPointLineWeight, else 2.
  virtual OdUInt32 lineWeightStyle(LineWeightStyle styleType) const;

  // Whether the object carries the extended data of the context's marker
  // application; base false.
  virtual bool hasMarkerData(const OdRxObject* pObject) const;

  // Whether the drawable is a model documentation object; base false.
  virtual bool isModelDocDrawable(const OdGiDrawable* pDrawable) const;

  // Two context options; base false.
  virtual bool contextOption() const;
  virtual bool reservedOption() const;

  // PStyleType of the drawing; base kPsNone.
  virtual OdUInt32 plotStyleType() const;

  // Plot-style data of a pen (colour) number or of a named plot style; the base
  // leaves the data unchanged.
  virtual void plotStyleByPen(int penNumber, OdPsPlotStyleData& plotStyleData) const;
  virtual void plotStyleByName(OdDbStub* pPsNameId, OdPsPlotStyleData& plotStyleData) const;

  // Database stub of a handle, not created when missing; base null.
  virtual OdDbStub* stubByHandle(const OdDbHandle& handle) const;

  // Stubs stored in objects of three kinds; base null.
  virtual OdDbStub* stubOfOwner(const OdRxObject* pObject) const;
  virtual OdDbStub* stubOfReference(const OdRxObject* pObject) const;
  virtual OdDbStub* stubOfLink(const OdRxObject* pObject) const;

  // Material of a name; base null.
  virtual OdDbStub* materialStubByName(const OdString& name) const;

  // DrawContextFlags word; base 0.
  virtual OdUInt32 drawContextFlags() const;

  // The section geometry manager; base null.
  virtual OdRxObjectPtr sectionGeometryManager();

  // Anti-aliased lines; base false.
  virtual bool lineSmoothing() const;

  // Reference drawings' properties overridden; base false.
  virtual bool xrefPropertiesOverride() const;
};

typedef OdSmartPtr<OdGiContext> OdGiContextPtr;

#endif  // OD_ODGICONTEXT_H
