// OdDbAbstractViewTableRecord: the common base of the view and viewport records.
#ifndef OD_ODDBABSTRACTVIEWTABLERECORD_H
#define OD_ODDBABSTRACTVIEWTABLERECORD_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdDbSymbolTableRecord.h"

class OdGiToneOperatorParameters;

// A view of the drawing: the camera (target, view direction from the target
// toward the viewer, twist in radians, lens length, front and back clipping,
// perspective), the window on the view plane (centre measured from the
// projected target, width, height), the view's UCS, the render mode
// (0..6), the lighting settings and the background, visual style and sun
// (owned) the view refers to. The class is abstract: only the view and
// viewport records are created. Getters need the record open for read
// (eNotOpenForRead), setters open for write (eNotOpenForWrite).
class OdDbAbstractViewTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewTableRecord);

  ~OdDbAbstractViewTableRecord() override;

  OdGePoint2d centerPoint() const;
  void setCenterPoint(const OdGePoint2d& center);
  // OdError eInvalidInput for a negative height or width (0 is accepted).
  double height() const;
  void setHeight(double height);
  double width() const;
  void setWidth(double width);
  OdGePoint3d target() const;
  void setTarget(const OdGePoint3d& target);
  // Stored as given, not normalised.
  OdGeVector3d viewDirection() const;
  void setViewDirection(const OdGeVector3d& direction);
  double viewTwist() const;
  void setViewTwist(double angle);
  double lensLength() const;
  void setLensLength(double length);
  double frontClipDistance() const;
  void setFrontClipDistance(double distance);
  double backClipDistance() const;
  void setBackClipDistance(double distance);
  bool perspectiveEnabled() const;
  void setPerspectiveEnabled(bool enabled);
  bool frontClipEnabled() const;
  void setFrontClipEnabled(bool enabled);
  bool backClipEnabled() const;
  void setBackClipEnabled(bool enabled);
  bool frontClipAtEye() const;
  void setFrontClipAtEye(bool atEye);
  // A render mode of 7 or more is stored as 0.
  OdUInt8 renderMode() const;
  void setRenderMode(OdUInt8 mode);
  double elevation() const;
  void setElevation(double elevation);
  OdDbObjectId background() const;
  void setBackground(const OdDbObjectId& backgroundId);
  OdDbObjectId visualStyle() const;
  void setVisualStyle(const OdDbObjectId& visualStyleId);
  bool isDefaultLightingOn() const;
  void setDefaultLightingOn(bool on);
  OdUInt8 defaultLightingType() const;
  void setDefaultLightingType(OdUInt8 type);
  double brightness() const;
  void setBrightness(double brightness);
  double contrast() const;
  void setContrast(double contrast);
  OdCmColor ambientLightColor() const;
  void setAmbientLightColor(const OdCmColor& color);
  OdDbObjectId sunId() const;
  // Adds the sun to the record's database, owned by the record, and answers
  // its id; the sun held before is not erased. OdError eNoDatabase for a
  // record outside a database.
  OdDbObjectId setSun(OdDbObject* pSun);
  // The tone-operator parameters kept in xrecords of the extension
  // dictionary, copied into parameters: every value when both are
  // photographic, the nine basic ones otherwise; the defaults when the record
  // keeps none. OdError eNotInitializedYet when the parameter classes are not
  // registered.
  void toneOperatorParameters(OdGiToneOperatorParameters& parameters) const;
  // Writes the parameters into those xrecords (an existing photographic
  // xrecord stays when plain parameters are written).
  void setToneOperatorParameters(const OdGiToneOperatorParameters& parameters);

  // The UCS: OdError eBadUCS when the record's UCS counts only while saved
  // and is not saved (view records).
  void getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  // Whether the UCS is the orthographic UCS viewType (1 top .. 6 right) of
  // the database's base UCS; viewType always receives the stored code. The
  // record's own database is used when it has one.
  bool isUcsOrthographic(OdInt32& viewType, const OdDbDatabase* pDb = nullptr) const;
  // The UCS record the UCS was taken from; null for a view record without a
  // saved UCS.
  OdDbObjectId ucsName() const;
  // Origin and axes (normalised); OdError eInvalidAxis and nothing changed
  // when they are not perpendicular. Clears the named and base UCS.
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // The orthographic UCS of the view code (1..6, else eInvalidInput) from the
  // base UCS (UCSBASE or PUCSBASE) and origins of the database; eNoDatabase
  // without one.
  void setUcs(OdInt32 viewType, const OdDbDatabase* pDb = nullptr);
  // The UCS of a UCS record (OdError_WithId when it does not open,
  // OdError_NotThatKindOfClass for another object).
  void setUcs(const OdDbObjectId& ucsId);
  void setUcsToWorld();

  // The object copy, then the UCS saved flag and the width.
  void copyFrom(const OdRxObject* pSource) override;
  // The record part, then height, width and the shared view data.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

 protected:
  explicit OdDbAbstractViewTableRecord(OdDbObjectImpl* pImpl);

  // The record part's flags; given viewport traits, hands over the visual
  // style, sun and background (when set), the lighting settings, the
  // drawing's render environment and render settings, and last the
  // tone-operator parameters.
  OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const override;
};

typedef OdSmartPtr<OdDbAbstractViewTableRecord> OdDbAbstractViewTableRecordPtr;

#endif  // OD_ODDBABSTRACTVIEWTABLERECORD_H
