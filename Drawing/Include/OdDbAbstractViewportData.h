// OdDbAbstractViewportData: the view protocol extension of database viewports, with their drawing aids.
#ifndef OD_ODDBABSTRACTVIEWPORTDATA_H
#define OD_ODDBABSTRACTVIEWPORTDATA_H

#include "Ge/OdGePoint2d.h"
#include "OdAbstractViewPE.h"
#include "OdCmColor.h"

class OdDbObject;
class OdGiToneOperatorParameters;

// Adds to the view of a viewport-like object (a viewport record, a view
// record, a viewport entity) its UCS, grid, snap and UCS icon settings,
// lighting and sun. Every operation takes the object first; an object of
// another kind is refused with OdError_NotThatKindOfClass. Registered as
// "OdDbAbstractViewportData" without constructor.
class OdDbAbstractViewportData : public OdAbstractViewPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAbstractViewportData);

  virtual bool isUcsSavedWithViewport(const OdRxObject* pViewport) const = 0;
  virtual void setUcsPerViewport(OdRxObject* pViewport, bool ucsPerViewport) const = 0;
  virtual bool isUcsFollowModeOn(const OdRxObject* pViewport) const = 0;
  virtual void setUcsFollowModeOn(OdRxObject* pViewport, bool on) const = 0;
  virtual OdInt16 circleSides(const OdRxObject* pViewport) const = 0;
  virtual void setCircleSides(OdRxObject* pViewport, OdInt16 sides) const = 0;
  virtual bool isGridOn(const OdRxObject* pViewport) const = 0;
  virtual void setGridOn(OdRxObject* pViewport, bool on) const = 0;
  virtual OdGePoint2d gridIncrement(const OdRxObject* pViewport) const = 0;
  virtual void setGridIncrement(OdRxObject* pViewport, const OdGePoint2d& increment) const = 0;
  virtual bool gridOption1(const OdRxObject* pViewport) const = 0;
  virtual void setGridOption1(OdRxObject* pViewport, bool value) const = 0;
  virtual bool gridOption2(const OdRxObject* pViewport) const = 0;
  virtual void setGridOption2(OdRxObject* pViewport, bool value) const = 0;
  virtual bool gridOption3(const OdRxObject* pViewport) const = 0;
  virtual void setGridOption3(OdRxObject* pViewport, bool value) const = 0;
  virtual bool gridOption4(const OdRxObject* pViewport) const = 0;
  virtual void setGridOption4(OdRxObject* pViewport, bool value) const = 0;
  virtual OdInt16 gridMajor(const OdRxObject* pViewport) const = 0;
  virtual void setGridMajor(OdRxObject* pViewport, OdInt16 count) const = 0;
  virtual bool isUcsIconVisible(const OdRxObject* pViewport) const = 0;
  virtual void setUcsIconVisible(OdRxObject* pViewport, bool visible) const = 0;
  virtual bool isUcsIconAtOrigin(const OdRxObject* pViewport) const = 0;
  virtual void setUcsIconAtOrigin(OdRxObject* pViewport, bool atOrigin) const = 0;
  virtual bool isSnapOn(const OdRxObject* pViewport) const = 0;
  virtual void setSnapOn(OdRxObject* pViewport, bool on) const = 0;
  virtual bool isIsometricSnap(const OdRxObject* pViewport) const = 0;
  virtual void setIsometricSnap(OdRxObject* pViewport, bool isometric) const = 0;
  // Radians.
  virtual double snapAngle(const OdRxObject* pViewport) const = 0;
  virtual void setSnapAngle(OdRxObject* pViewport, double angle) const = 0;
  virtual OdGePoint2d snapBase(const OdRxObject* pViewport) const = 0;
  virtual void setSnapBase(OdRxObject* pViewport, const OdGePoint2d& base) const = 0;
  virtual OdGePoint2d snapIncrement(const OdRxObject* pViewport) const = 0;
  virtual void setSnapIncrement(OdRxObject* pViewport, const OdGePoint2d& increment) const = 0;
  virtual OdInt16 snapIsoPair(const OdRxObject* pViewport) const = 0;
  virtual void setSnapIsoPair(OdRxObject* pViewport, OdInt16 pair) const = 0;
  virtual double brightness(const OdRxObject* pViewport) const = 0;
  virtual void setBrightness(OdRxObject* pViewport, double brightness) const = 0;
  virtual double contrast(const OdRxObject* pViewport) const = 0;
  virtual void setContrast(OdRxObject* pViewport, double contrast) const = 0;
  virtual OdCmColor ambientLightColor(const OdRxObject* pViewport) const = 0;
  virtual void setAmbientLightColor(OdRxObject* pViewport, const OdCmColor& color) const = 0;
  virtual OdDbStub* sunId(const OdRxObject* pViewport) const = 0;
  // Makes the sun object the viewport's own; answers its id.
  virtual OdDbStub* setSun(OdRxObject* pViewport, OdDbObject* pSun) const = 0;
  // The viewport's tone-operator parameters copied into parameters.
  virtual void toneOperatorParameters(const OdRxObject* pViewport,
                                      OdGiToneOperatorParameters& parameters) const = 0;
  virtual void setToneOperatorParameters(OdRxObject* pViewport,
                                         const OdGiToneOperatorParameters& parameters) const = 0;
  // A run-time value of the graphics side.
  virtual OdUInt64 transientHandle(const OdRxObject* pViewport) const = 0;
  virtual void setTransientHandle(OdRxObject* pViewport, OdUInt64 handle) const = 0;
};

typedef OdSmartPtr<OdDbAbstractViewportData> OdDbAbstractViewportDataPtr;

#endif  // OD_ODDBABSTRACTVIEWPORTDATA_H
