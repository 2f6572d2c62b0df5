// System variables kept by the active viewport: grid, snap, UCS icon and
// following, the view, perspective, navigation cube and default lighting.
#include <cmath>

#include "DbContextSysVars.h"
#include "DbSysVarRegistryImpl.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbVisualStyle.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_WithId.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
const wchar_t kNavCubeApp[] = L"ACAD_NAV_VCDISPLAY";

OdResBufPtr newBuffer(int code) { return OdResBuf::newResBuf(code); }

OdResBufPtr boolBuffer(bool value)
{
  OdResBufPtr pRb = newBuffer(OdResBuf::kRtShort);
  pRb->setInt16(value ? 1 : 0);
  return pRb;
}

OdResBufPtr int16Buffer(OdInt16 value)
{
  OdResBufPtr pRb = newBuffer(OdResBuf::kRtShort);
  pRb->setInt16(value);
  return pRb;
}

OdResBufPtr doubleBuffer(int code, double value)
{
  OdResBufPtr pRb = newBuffer(code);
  pRb->setDouble(value);
  return pRb;
}

// x and y of a 2d value; z stays 0.
OdResBufPtr point2dBuffer(const OdGePoint2d& value)
{
  OdResBufPtr pRb = newBuffer(OdResBuf::kRtPoint);
  pRb->setPoint3d(OdGePoint3d(value.x, value.y, 0.0));
  return pRb;
}

OdResBufPtr point3dBuffer(const OdGePoint3d& value)
{
  OdResBufPtr pRb = newBuffer(OdResBuf::kRt3dPoint);
  pRb->setPoint3d(value);
  return pRb;
}

OdDbAbstractViewportDataPtr viewportData(const OdDbObject* pViewport)
{
  return OdDbAbstractViewportDataPtr(pViewport);
}

// The view protocol of the view object of the active viewport (the linked
// graphics view, else the viewport itself), holding the view object alive.
struct ViewOfViewport
{
  OdRxObjectPtr pView;
  OdAbstractViewPEPtr pPE;
  explicit ViewOfViewport(const OdDbObject* pViewport)
      : pView(oddbViewportViewOrSelf(pViewport)), pPE(pView.get())
  {
  }
};

// UCS to world of the active viewport.
OdGeMatrix3d ucsToWorld(const OdDbObject* pViewport)
{
  OdGePoint3d origin(0, 0, 0);
  OdGeVector3d xAxis(0, 0, 0), yAxis(0, 0, 0);
  OdAbstractViewPEPtr(pViewport)->ucs(pViewport, origin, xAxis, yAxis);
  OdGeMatrix3d m;
  m.setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis));
  return m;
}

// ---- getters

#define CX_VP_BOOL_GETTER(NAME, CALL)                        \
  OdResBufPtr get##NAME(const OdDbDatabase* pDb)             \
  {                                                          \
    if (!pDb) return OdResBufPtr();                          \
    OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);         \
    OdDbAbstractViewportDataPtr pData = viewportData(pVp);   \
    return boolBuffer(pData->CALL(pVp));                     \
  }
CX_VP_BOOL_GETTER(GRIDMODE, isGridOn)
CX_VP_BOOL_GETTER(SNAPMODE, isSnapOn)
CX_VP_BOOL_GETTER(SNAPSTYL, isIsometricSnap)
CX_VP_BOOL_GETTER(UCSFOLLOW, isUcsFollowModeOn)
CX_VP_BOOL_GETTER(UCSVP, isUcsSavedWithViewport)
CX_VP_BOOL_GETTER(PERSPECTIVE, isPerspective)
CX_VP_BOOL_GETTER(DEFAULTLIGHTING, isDefaultLightingOn)
#undef CX_VP_BOOL_GETTER

#define CX_VP_POINT2D_GETTER(NAME, CALL)                     \
  OdResBufPtr get##NAME(const OdDbDatabase* pDb)             \
  {                                                          \
    if (!pDb) return OdResBufPtr();                          \
    OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);         \
    return point2dBuffer(viewportData(pVp)->CALL(pVp));      \
  }
CX_VP_POINT2D_GETTER(GRIDUNIT, gridIncrement)
CX_VP_POINT2D_GETTER(SNAPBASE, snapBase)
CX_VP_POINT2D_GETTER(SNAPUNIT, snapIncrement)
#undef CX_VP_POINT2D_GETTER

OdResBufPtr getBACKZ(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return doubleBuffer(OdResBuf::kRtDouble, viewportData(pVp)->backClipDistance(pVp));
}

OdResBufPtr getFRONTZ(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return doubleBuffer(OdResBuf::kRtDouble, viewportData(pVp)->frontClipDistance(pVp));
}

OdResBufPtr getLENSLENGTH(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  return doubleBuffer(OdResBuf::kRtDouble, view.pPE->lensLength(view.pView));
}

OdResBufPtr getVIEWSIZE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  return doubleBuffer(OdResBuf::kRtDouble, view.pPE->fieldHeight(view.pView));
}

OdResBufPtr getVIEWTWIST(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  return doubleBuffer(OdResBuf::kRtOrient, view.pPE->viewTwist(view.pView));
}

OdResBufPtr getSNAPANG(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return doubleBuffer(OdResBuf::kRtAngle, viewportData(pVp)->snapAngle(pVp));
}

OdResBufPtr getSNAPISOPAIR(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return int16Buffer(viewportData(pVp)->snapIsoPair(pVp));
}

OdResBufPtr getGRIDMAJOR(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return int16Buffer(viewportData(pVp)->gridMajor(pVp));
}

OdResBufPtr getDEFAULTLIGHTINGTYPE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return int16Buffer(OdInt16(viewportData(pVp)->defaultLightingType(pVp)));
}

OdResBufPtr getUCSICON(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  OdDbAbstractViewportDataPtr pData = viewportData(pVp);
  OdInt16 value = 0;
  if (pData->isUcsIconVisible(pVp)) value |= 1;
  if (pData->isUcsIconAtOrigin(pVp)) value |= 2;
  return int16Buffer(value);
}

// The grid flags word: bound to the limits, adaptive, subdivision
// restricted and following the workplane, bits 0 and 2 inverted.
OdResBufPtr getGRIDDISPLAY(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  OdDbAbstractViewportDataPtr pData = viewportData(pVp);
  OdInt16 value = 0;
  if (!pData->gridOption1(pVp)) value |= 1;
  if (pData->gridOption2(pVp)) value |= 2;
  if (!pData->gridOption3(pVp)) value |= 4;
  if (pData->gridOption4(pVp)) value |= 8;
  return int16Buffer(value);
}

OdResBufPtr getVIEWMODE(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  OdDbAbstractViewportDataPtr pData = viewportData(pVp);
  OdInt32 value = 0;
  if (view.pPE->isPerspective(view.pView)) value |= 1;
  if (view.pPE->isFrontClipOn(view.pView)) value |= 2;
  if (view.pPE->isBackClipOn(view.pView)) value |= 4;
  if (pData->isUcsFollowModeOn(pVp)) value |= 8;
  if (!view.pPE->isFrontClipAtEye(view.pView)) value |= 16;
  OdResBufPtr pRb = newBuffer(OdResBuf::kRtLong);
  pRb->setInt32(value);
  return pRb;
}

OdResBufPtr getNAVVCUBEDISPLAY(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  return int16Buffer(oddbViewportNavCubeDisplay(pVp));
}

// The target stored in the viewport itself, never the linked view's.
OdResBufPtr getTARGET(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  if (!pDb->getTILEMODE())
  {
    oddbOpenPaperActiveViewport(pDb);
    return OdResBufPtr();
  }
  OdDbViewportTableRecordPtr pVp = oddbOpenModelActiveViewport(pDb);
  return point3dBuffer(pVp->target());
}

// The view direction in the UCS of the active viewport.
OdResBufPtr getVIEWDIR(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  const OdGeMatrix3d toWorld = ucsToWorld(pVp);
  OdGeVector3d dir = view.pPE->direction(view.pView);
  dir.transformBy(toWorld.inverse());
  return point3dBuffer(OdGePoint3d(dir.x, dir.y, dir.z));
}

// Where the line of sight through the target meets the UCS XY plane (else
// its ZX plane), in UCS coordinates; the world origin when it meets neither.
OdResBufPtr getVIEWCTR(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  ViewOfViewport view(pVp);
  const OdGeMatrix3d toWorld = ucsToWorld(pVp);
  const OdGeLine3d sight(view.pPE->target(view.pView), view.pPE->direction(view.pView));
  OdGePlane xy(OdGePlane::kXYPlane);
  xy.transformBy(toWorld);
  OdGePoint3d centre(0, 0, 0);
  if (!xy.intersectWith(sight, centre))
  {
    OdGePlane zx(OdGePlane::kZXPlane);
    zx.transformBy(toWorld);
    zx.intersectWith(sight, centre);
  }
  centre.transformBy(toWorld.inverse());
  return point3dBuffer(centre);
}

// ---- setters

// Range checks made on the 16-bit value.
void checkRange(const OdString& name, OdInt32 value, OdInt32 lower, OdInt32 upper)
{
  if (value < lower || value > upper) throw odMakeInvalidSysvarValueError(name, lower, upper);
}

// The store: the active viewport, opened for write for the call when it is
// not, and its viewport data.
template <class Store>
void storeInActiveViewport(OdDbDatabase* pDb, Store store)
{
  OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
  OdDbAbstractViewportDataPtr pData = viewportData(pVp);
  const bool wasWritable = pVp->isWriteEnabled();
  if (!wasWritable) pVp->upgradeOpen();
  store(pData.get(), pVp.get());
  if (!wasWritable) pVp->downgradeOpen();
}

// The change of one variable whose new value differs from the present one:
// undo record and will-change notifications, the late check, the store and
// the changed notifications.
template <class Check, class Store>
void changeInActiveViewport(OdDbDatabase* pDb, const wchar_t* name, Check check, Store store)
{
  const OdString varName(name);
  oddbSysVarWillChange(pDb, varName);
  check(varName);
  storeInActiveViewport(pDb, store);
  oddbSysVarChanged(pDb, varName);
}

const auto kNoCheck = [](const OdString&) {};

#define CX_VP_BOOL_SETTER(NAME, CALL)                                                   \
  void set##NAME(OdDbDatabase* pDb, const OdResBuf* pValue)                             \
  {                                                                                     \
    if (!pDb) return;                                                                   \
    const bool value = pValue->getBool();                                               \
    if (get##NAME(pDb)->getBool() == value) return;                                     \
    changeInActiveViewport(pDb, L## #NAME, kNoCheck,                                    \
                           [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) { \
                             pData->CALL(pVp, value);                                   \
                           });                                                          \
  }
CX_VP_BOOL_SETTER(GRIDMODE, setGridOn)
CX_VP_BOOL_SETTER(SNAPMODE, setSnapOn)
CX_VP_BOOL_SETTER(SNAPSTYL, setIsometricSnap)
CX_VP_BOOL_SETTER(UCSFOLLOW, setUcsFollowModeOn)
CX_VP_BOOL_SETTER(UCSVP, setUcsPerViewport)
#undef CX_VP_BOOL_SETTER

// x and y of the new point; unchanged within the default point tolerance.
#define CX_VP_POINT2D_SETTER(NAME, CALL, CHECK)                                         \
  void set##NAME(OdDbDatabase* pDb, const OdResBuf* pValue)                             \
  {                                                                                     \
    if (!pDb) return;                                                                   \
    const OdGePoint3d point = pValue->getPoint3d();                                     \
    const OdGePoint2d value(point.x, point.y);                                          \
    const OdGePoint3d present = get##NAME(pDb)->getPoint3d();                           \
    if (value.isEqualTo(OdGePoint2d(present.x, present.y))) return;                     \
    changeInActiveViewport(pDb, L## #NAME, CHECK,                                       \
                           [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) { \
                             pData->CALL(pVp, value);                                   \
                           });                                                          \
  }
CX_VP_POINT2D_SETTER(GRIDUNIT, setGridIncrement, kNoCheck)
CX_VP_POINT2D_SETTER(SNAPBASE, setSnapBase, kNoCheck)
#undef CX_VP_POINT2D_SETTER

void setSNAPUNIT(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdGePoint3d point = pValue->getPoint3d();
  const OdGePoint2d value(point.x, point.y);
  const OdGePoint3d present = getSNAPUNIT(pDb)->getPoint3d();
  if (value.isEqualTo(OdGePoint2d(present.x, present.y))) return;
  // A snap spacing must be above 1e-13 in x and y; NaN fails too.
  changeInActiveViewport(
      pDb, L"SNAPUNIT",
      [&](const OdString& name) {
        if (!(value.x > 1e-13 && value.y > 1e-13)) throw odMakeInvalidSysvarValueError(name);
      },
      [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
        pData->setSnapIncrement(pVp, value);
      });
}

void setSNAPANG(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const double value = pValue->getDouble();
  if (getSNAPANG(pDb)->getDouble() == value) return;
  changeInActiveViewport(pDb, L"SNAPANG", kNoCheck,
                         [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
                           pData->setSnapAngle(pVp, value);
                         });
}

void setSNAPISOPAIR(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getSNAPISOPAIR(pDb)->getInt16() == value) return;
  changeInActiveViewport(pDb, L"SNAPISOPAIR", kNoCheck,
                         [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
                           pData->setSnapIsoPair(pVp, value);
                         });
}

void setUCSICON(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getUCSICON(pDb)->getInt16() == value) return;
  changeInActiveViewport(
      pDb, L"UCSICON", [&](const OdString& name) { checkRange(name, value, 0, 3); },
      [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
        pData->setUcsIconVisible(pVp, (value & 1) != 0);
        pData->setUcsIconAtOrigin(pVp, (value & 2) != 0);
      });
}

void setGRIDDISPLAY(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getGRIDDISPLAY(pDb)->getInt16() == value) return;
  changeInActiveViewport(
      pDb, L"GRIDDISPLAY", [&](const OdString& name) { checkRange(name, value, 0, 15); },
      [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
        pData->setGridOption1(pVp, (value & 1) == 0);
        pData->setGridOption2(pVp, (value & 2) != 0);
        pData->setGridOption3(pVp, (value & 4) == 0);
        pData->setGridOption4(pVp, (value & 8) != 0);
      });
}

void setGRIDMAJOR(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getGRIDMAJOR(pDb)->getInt16() == value) return;
  changeInActiveViewport(
      pDb, L"GRIDMAJOR", [&](const OdString& name) { checkRange(name, value, 1, 100); },
      [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
        pData->setGridMajor(pVp, value);
      });
}

// The early-checked variables: a value out of range (compared unsigned, so
// negative values fail) is refused before any notification.
void checkEarly(const wchar_t* name, OdInt16 value, OdInt32 upper)
{
  if (OdUInt16(value) > OdUInt16(upper))
    throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(0), upper);
}

void setNAVVCUBEDISPLAY(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getNAVVCUBEDISPLAY(pDb)->getInt16() == value) return;
  checkEarly(L"NAVVCUBEDISPLAY", value, 3);
  changeInActiveViewport(pDb, L"NAVVCUBEDISPLAY", kNoCheck,
                         [&](const OdDbAbstractViewportData*, OdDbObject* pVp) {
                           oddbSetViewportNavCubeDisplay(pVp, value);
                         });
}

void setDEFAULTLIGHTING(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getDEFAULTLIGHTING(pDb)->getInt16() == value) return;
  checkEarly(L"DEFAULTLIGHTING", value, 1);
  changeInActiveViewport(pDb, L"DEFAULTLIGHTING", kNoCheck,
                         [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
                           pData->setDefaultLightingOn(pVp, value != 0);
                         });
}

void setDEFAULTLIGHTINGTYPE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (getDEFAULTLIGHTINGTYPE(pDb)->getInt16() == value) return;
  checkEarly(L"DEFAULTLIGHTINGTYPE", value, 1);
  changeInActiveViewport(pDb, L"DEFAULTLIGHTINGTYPE", kNoCheck,
                         [&](const OdDbAbstractViewportData* pData, OdDbObject* pVp) {
                           pData->setDefaultLightingType(pVp, value);
                         });
}

// The "Wireframe" entry of the visual style dictionary (made with its
// defaults when missing).
OdDbObjectId wireframeStyleId(OdDbDatabase* pDb)
{
  OdDbDictionaryPtr pDict = pDb->getVisualStyleDictionaryId(true).openObjectOrThrow();
  const OdDbObjectId id = pDict->getAt(OdString(L"Wireframe"));
  if (id.isNull()) throw OdError(eNullObjectId);
  return id;
}

// Applies the present view again with the new perspective flag; a view
// turned perspective leaves the 2d render mode and the 2d wireframe style.
void setPERSPECTIVE(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const bool value = pValue->getBool();
  if (getPERSPECTIVE(pDb)->getBool() == value) return;
  const OdString name(L"PERSPECTIVE");
  oddbSysVarWillChange(pDb, name);
  {
    OdDbObjectPtr pVp = oddbOpenActiveViewport(pDb);
    if (pDb->getTILEMODE() || !oddbIsLayoutOverallViewport(pDb, pVp))
    {
      pVp->upgradeOpen();
      OdDbAbstractViewportDataPtr pData = viewportData(pVp);
      const OdGePoint2d centre = pData->viewOffset(pVp);
      const double height = pData->fieldHeight(pVp);
      const double width = pData->fieldWidth(pVp);
      const OdGeVector3d up = pData->upVector(pVp);
      const OdGeVector3d dir = pData->direction(pVp);
      const OdGePoint3d target = pData->target(pVp);
      pData->setView(pVp, target, dir, up, width, height, value, centre);
      if (value)
      {
        if (pData->renderMode(pVp) == 0) pData->setRenderMode(pVp, 1);
        OdDbObjectPtr pStyleObj = OdDbObjectId(pData->visualStyle(pVp)).openObject();
        const OdDbVisualStyle* pStyle = dynamic_cast<const OdDbVisualStyle*>(pStyleObj.get());
        if (!pStyle || pStyle->type() == 4)
          pData->setVisualStyle(pVp, wireframeStyleId(pDb));
      }
    }
  }
  oddbSysVarChanged(pDb, name);
}

const OdContextSysVarRow kRows[] = {
    {L"BACKZ", &getBACKZ, nullptr, nullptr},
    {L"FRONTZ", &getFRONTZ, nullptr, nullptr},
    {L"GRIDMODE", &getGRIDMODE, &setGRIDMODE, nullptr},
    {L"GRIDUNIT", &getGRIDUNIT, &setGRIDUNIT, nullptr},
    {L"LENSLENGTH", &getLENSLENGTH, nullptr, nullptr},
    {L"SNAPANG", &getSNAPANG, &setSNAPANG, nullptr},
    {L"SNAPBASE", &getSNAPBASE, &setSNAPBASE, nullptr},
    {L"SNAPISOPAIR", &getSNAPISOPAIR, &setSNAPISOPAIR, nullptr},
    {L"SNAPMODE", &getSNAPMODE, &setSNAPMODE, nullptr},
    {L"SNAPSTYL", &getSNAPSTYL, &setSNAPSTYL, nullptr},
    {L"SNAPUNIT", &getSNAPUNIT, &setSNAPUNIT, nullptr},
    {L"TARGET", &getTARGET, nullptr, nullptr},
    {L"UCSFOLLOW", &getUCSFOLLOW, &setUCSFOLLOW, nullptr},
    {L"UCSICON", &getUCSICON, &setUCSICON, nullptr},
    {L"UCSVP", &getUCSVP, &setUCSVP, nullptr},
    {L"VIEWCTR", &getVIEWCTR, nullptr, nullptr},
    {L"VIEWDIR", &getVIEWDIR, nullptr, nullptr},
    {L"VIEWMODE", &getVIEWMODE, nullptr, nullptr},
    {L"VIEWSIZE", &getVIEWSIZE, nullptr, nullptr},
    {L"VIEWTWIST", &getVIEWTWIST, nullptr, nullptr},
    {L"PERSPECTIVE", &getPERSPECTIVE, &setPERSPECTIVE, nullptr},
    {L"GRIDDISPLAY", &getGRIDDISPLAY, &setGRIDDISPLAY, nullptr},
    {L"GRIDMAJOR", &getGRIDMAJOR, &setGRIDMAJOR, nullptr},
    {L"NAVVCUBEDISPLAY", &getNAVVCUBEDISPLAY, &setNAVVCUBEDISPLAY, nullptr},
    {L"DEFAULTLIGHTING", &getDEFAULTLIGHTING, &setDEFAULTLIGHTING, nullptr},
    {L"DEFAULTLIGHTINGTYPE", &getDEFAULTLIGHTINGTYPE, &setDEFAULTLIGHTINGTYPE, nullptr},
};
}  // namespace

OdDbObjectPtr oddbOpenModelActiveViewport(const OdDbDatabase* pDb)
{
  OdDbViewportTablePtr pTable = pDb->getViewportTableId().openObjectOrThrow();
  const OdDbObjectId activeId = pTable->activeViewportId();
  pTable.release();
  OdDbViewportTableRecordPtr pRecord = activeId.openObjectOrThrow();
  return pRecord;
}

// Placeholder until layouts and viewport entities exist: paper space has no
// active viewport to open yet.
OdDbObjectPtr oddbOpenPaperActiveViewport(const OdDbDatabase*)
{
  throw OdError(eNotImplementedYet);
}

OdDbObjectPtr oddbOpenActiveViewport(const OdDbDatabase* pDb)
{
  if (pDb->getTILEMODE()) return oddbOpenModelActiveViewport(pDb);
  return oddbOpenPaperActiveViewport(pDb);
}

// Placeholder until the graphics system links views to viewports: no view
// is ever linked, so the viewport stands for its own view.
OdRxObject* oddbViewportViewOrSelf(const OdRxObject* pViewport)
{
  return const_cast<OdRxObject*>(pViewport);
}

// Placeholder until layouts exist: only a paper-space layout has an overall
// viewport, and model space is the only space reachable yet.
bool oddbIsLayoutOverallViewport(const OdDbDatabase*, const OdDbObject*) { return false; }

OdInt16 oddbViewportNavCubeDisplay(const OdDbObject* pViewport)
{
  OdResBufPtr pRb = pViewport->xData(OdString(kNavCubeApp));
  for (; !pRb.isNull(); pRb = pRb->next())
    if (pRb->restype() == 1070) return pRb->getInt16();
  return 3;
}

void oddbSetViewportNavCubeDisplay(OdDbObject* pViewport, OdInt16 value)
{
  OdDbDatabase* pDb = pViewport->database();
  if (pDb) pDb->registerAppName(OdString(kNavCubeApp));
  OdResBufPtr pApp = OdResBuf::newResBuf(OdResBuf::kDxfRegAppName);
  pApp->setString(OdString(kNavCubeApp));
  OdResBufPtr pValue = OdResBuf::newResBuf(1070);
  pValue->setInt16(value);
  pApp->setNext(pValue.get());
  pViewport->setXData(pApp.get());
}

void oddbRegisterViewportSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
