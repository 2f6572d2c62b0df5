// OdDbAbstractViewportDataForAbstractViewTabRec: the view protocol extension over the view data of view and viewport records.
#ifndef OD_ODDBABSTRACTVIEWPORTDATAFORABSTRACTVIEWTABREC_H
#define OD_ODDBABSTRACTVIEWPORTDATAFORABSTRACTVIEWTABREC_H

#include "OdDbAbstractViewportData.h"

// Translates between a record's view (target, view direction, twist, centre
// offset, width, height) and the camera of a graphics view (target,
// direction, up vector, field, view offset). Every operation takes the record
// (an OdDbAbstractViewTableRecord, else OdError_NotThatKindOfClass); a setter
// opens a record that is open for read for write and back for read
// afterwards, also when the change throws. The extents query is left to the
// record kinds. Stateless.
class OdDbAbstractViewportDataForAbstractViewTabRec : public OdDbAbstractViewportData
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewportDataForAbstractViewTabRec);

  // The record's target moved by its centre offset along the eye x axis and
  // the up vector.
  OdGePoint3d target(const OdRxObject* pView) const override;
  // The view direction; (0,0,1) for the zero vector; not normalised.
  OdGeVector3d direction(const OdRxObject* pView) const override;
  // The arbitrary-axis Y of the direction turned by the twist about -direction.
  OdGeVector3d upVector(const OdRxObject* pView) const override;
  double fieldWidth(const OdRxObject* pView) const override;
  double fieldHeight(const OdRxObject* pView) const override;
  bool isPerspective(const OdRxObject* pView) const override;
  OdGePoint2d viewOffset(const OdRxObject* pView) const override;
  // True: the records keep their centre as an offset from the target.
  bool usesViewOffset(const OdRxObject* pView) const override;
  double viewTwist(const OdRxObject* pView) const override;
  // Stores the camera as target, direction, centre, width, height (a zero
  // field keeps the record's aspect ratio), perspective and twist.
  void setView(OdRxObject* pView, const OdGePoint3d& target, const OdGeVector3d& direction,
               const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
               bool isPerspective, const OdGePoint2d& viewOffset = OdGePoint2d()) const override;
  void setLensLength(OdRxObject* pView, double lensLength) const override;
  double lensLength(const OdRxObject* pView) const override;
  bool isFrontClipOn(const OdRxObject* pView) const override;
  void setFrontClipOn(OdRxObject* pView, bool enable) const override;
  bool isBackClipOn(const OdRxObject* pView) const override;
  void setBackClipOn(OdRxObject* pView, bool enable) const override;
  bool isFrontClipAtEye(const OdRxObject* pView) const override;
  void setFrontClipAtEye(OdRxObject* pView, bool atEye) const override;
  double frontClipDistance(const OdRxObject* pView) const override;
  void setFrontClipDistance(OdRxObject* pView, double distance) const override;
  double backClipDistance(const OdRxObject* pView) const override;
  void setBackClipDistance(OdRxObject* pView, double distance) const override;
  void setRenderMode(OdRxObject* pView, int renderMode) const override;
  int renderMode(const OdRxObject* pView) const override;
  void setBackground(OdRxObject* pView, OdDbStub* backgroundId) const override;
  OdDbStub* background(const OdRxObject* pView) const override;
  void setVisualStyle(OdRxObject* pView, OdDbStub* visualStyleId) const override;
  OdDbStub* visualStyle(const OdRxObject* pView) const override;
  bool isDefaultLightingOn(const OdRxObject* pView) const override;
  void setDefaultLightingOn(OdRxObject* pView, bool on) const override;
  int defaultLightingType(const OdRxObject* pView) const override;
  void setDefaultLightingType(OdRxObject* pView, int lightingType) const override;

  bool hasUcs(const OdRxObject* pView) const override;
  // The orthographic view code when the record's UCS is orthographic, else 0.
  int orthoUcsType(const OdRxObject* pView, OdDbStub** pBaseUcsId = nullptr) const override;
  // The orthographic UCS of the record's database; true.
  bool setOrthoUcs(OdRxObject* pView, int orthoUcsType, OdDbStub* baseUcsId = nullptr) const override;
  OdDbStub* namedUcs(const OdRxObject* pView) const override;
  // The UCS of a UCS record; the record must be open for write. True.
  bool setNamedUcs(OdRxObject* pView, OdDbStub* ucsId) const override;
  void ucs(const OdRxObject* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
           OdGeVector3d& yAxis) const override;
  void setUcs(OdRxObject* pView, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
              const OdGeVector3d& yAxis) const override;
  double elevation(const OdRxObject* pView) const override;
  void setElevation(OdRxObject* pView, double elevation) const override;

  double brightness(const OdRxObject* pView) const override;
  void setBrightness(OdRxObject* pView, double brightness) const override;
  double contrast(const OdRxObject* pView) const override;
  void setContrast(OdRxObject* pView, double contrast) const override;
  OdCmColor ambientLightColor(const OdRxObject* pView) const override;
  void setAmbientLightColor(OdRxObject* pView, const OdCmColor& color) const override;
  OdDbStub* sunId(const OdRxObject* pView) const override;
  // The sun must be a sun object (OdError_NotThatKindOfClass otherwise).
  OdDbStub* setSun(OdRxObject* pView, OdDbObject* pSun) const override;
  void toneOperatorParameters(const OdRxObject* pView,
                              OdGiToneOperatorParameters& parameters) const override;
  void setToneOperatorParameters(OdRxObject* pView,
                                 const OdGiToneOperatorParameters& parameters) const override;
};

#endif  // OD_ODDBABSTRACTVIEWPORTDATAFORABSTRACTVIEWTABREC_H
