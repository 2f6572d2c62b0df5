// The drawing context: run-time class members and the base answers.
#include "Gi/OdGiContext.h"

#include "OdRxObjectPtr.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiContext, OdRxObject)

OdUInt32 OdGiContext::defaultLineWeight() const { return 0; }
double OdGiContext::linetypeScale() const { return 1.0; }
void OdGiContext::defaultTextStyle(OdGiTextStyle&) {}

void OdGiContext::drawShape(OdGiCommonDraw*, OdGePoint3d&, int, const OdGiTextStyle*) {}
void OdGiContext::drawShapeOriented(OdGiCommonDraw*, const OdGePoint3d&, const OdGeVector3d&,
                                    const OdGeVector3d&, int, const OdGiTextStyle*,
                                    const OdGeVector3d*)
{
}
void OdGiContext::drawText(OdGiCommonDraw*, OdGePoint3d&, const OdChar*, OdInt32,
                           const OdGiTextStyle*, OdUInt32)
{
}
void OdGiContext::drawTextOfHeight(OdGiCommonDraw*, OdGePoint3d&, const OdString&, double) {}
void OdGiContext::drawTextOriented(OdGiCommonDraw*, const OdGePoint3d&, const OdGeVector3d&,
                                   const OdGeVector3d&, const OdChar*, OdInt32, bool,
                                   const OdGiTextStyle*, const OdGeVector3d*)
{
}
void OdGiContext::textExtentsBox(const OdGiTextStyle&, const OdChar*, int, OdUInt32,
                                 OdGePoint3d&, OdGePoint3d&, OdGePoint3d*)
{
}
void OdGiContext::shapeExtentsBox(const OdGiTextStyle&, int, OdGePoint3d&, OdGePoint3d&) {}

OdUInt32 OdGiContext::circleZoomPercent(OdDbStub*) const { return 100; }
bool OdGiContext::isPlotting() const { return false; }
OdUInt32 OdGiContext::backgroundColor() const { return 0; }
bool OdGiContext::fillTrueTypeText() const { return true; }
OdUInt32 OdGiContext::numberOfIsolines() const { return 4; }
bool OdGiContext::fillMode() const { return true; }
bool OdGiContext::quickTextMode() const { return false; }
OdUInt32 OdGiContext::textQuality() const { return 50; }
bool OdGiContext::highImageQuality() const { return true; }

OdUInt32 OdGiContext::fadePercentage(FadingType fadingType) const
{
  return fadingType == kRefEditFade ? 70 : 50;
}

OdUInt32 OdGiContext::displayPercentage(OdUInt32 kind) const
{
  return kind == 1 ? 50 : 0;
}

OdUInt32 OdGiContext::lineWeightStyle(LineWeightStyle styleType) const
{
  return styleType == kPointLineWeight ? 1 : 2;
}

bool OdGiContext::hasMarkerData(const OdRxObject*) const { return false; }
bool OdGiContext::isModelDocDrawable(const OdGiDrawable*) const { return false; }
bool OdGiContext::contextOption() const { return false; }
bool OdGiContext::reservedOption() const { return false; }
OdUInt32 OdGiContext::plotStyleType() const { return kPsNone; }
void OdGiContext::plotStyleByPen(int, OdPsPlotStyleData&) const {}
void OdGiContext::plotStyleByName(OdDbStub*, OdPsPlotStyleData&) const {}
OdDbStub* OdGiContext::stubByHandle(const OdDbHandle&) const { return nullptr; }
OdDbStub* OdGiContext::stubOfOwner(const OdRxObject*) const { return nullptr; }
OdDbStub* OdGiContext::stubOfReference(const OdRxObject*) const { return nullptr; }
OdDbStub* OdGiContext::stubOfLink(const OdRxObject*) const { return nullptr; }
OdDbStub* OdGiContext::materialStubByName(const OdString&) const { return nullptr; }
OdUInt32 OdGiContext::drawContextFlags() const { return 0; }
OdRxObjectPtr OdGiContext::sectionGeometryManager() { return OdRxObjectPtr(); }
bool OdGiContext::lineSmoothing() const { return false; }
bool OdGiContext::xrefPropertiesOverride() const { return false; }
