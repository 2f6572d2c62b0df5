// The geometry library's process-wide settings, its error hooks, the names of the
// entity kinds and the library's static start.
#include "Ge/OdGe.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeVector3d.h"
#include "OdError.h"
#include "OdString.h"

// Constant-initialised, so that code running in other static initialisers sees
// the right values whatever the order; odgeInitModule writes them again.
OdGeTol OdGeContext::defaultTol(1e-10, 1e-10);
OdGeTol OdGeContext::zeroTol(0.0, 0.0);
void (*OdGeContext::errorFunc)(OdResult) = odgeThrowError;
void (*OdGeContext::orthoVectorFunc)(const OdGeVector3d&, OdGeVector3d&) = odgeOrthoVector;

void odgeThrowError(OdResult code)
{
  throw OdError(code);
}

void odgeOrthoVector(const OdGeVector3d& v, OdGeVector3d& out)
{
  OdGeVector3d u(v);
  u.normalize(OdGeContext::defaultTol);
  // Near the z axis a quarter turn about z would be nearly zero; turn about y.
  const double kNearZ = 1.0 / 64.0;
  if (std::fabs(u.x) < kNearZ && std::fabs(u.y) < kNearZ)
    out.set(u.z, 0.0, -u.x);
  else
    out.set(-u.y, u.x, 0.0);
  out.normalize(OdGeContext::defaultTol);
}

namespace
{
const OdChar* const kEntityKindNames[] = {
  L"kEntity2d",
  L"kEntity3d",
  L"kPointEnt2d",
  L"kPointEnt3d",
  L"kPosition2d",
  L"kPosition3d",
  L"kPointOnCurve2d",
  L"kPointOnCurve3d",
  L"kPointOnSurface",
  L"kBoundedPlane",
  L"kCircArc2d",
  L"kCircArc3d",
  L"kConic2d",
  L"kConic3d",
  L"kCurve2d",
  L"kCurve3d",
  L"kEllipArc2d",
  L"kEllipArc3d",
  L"kLine2d",
  L"kLine3d",
  L"kLinearEnt2d",
  L"kLinearEnt3d",
  L"kLineSeg2d",
  L"kLineSeg3d",
  L"kPlanarEnt",
  L"kPlane",
  L"kRay2d",
  L"kRay3d",
  L"kSurface",
  L"kSphere",
  L"kCylinder",
  L"kTorus",
  L"kCone",
  L"kSplineEnt2d",
  L"kPolyline2d",
  L"kAugPolyline2d",
  L"kNurbCurve2d",
  L"kDSpline2d",
  L"kCubicSplineCurve2d",
  L"kSplineEnt3d",
  L"kPolyline3d",
  L"kAugPolyline3d",
  L"kNurbCurve3d",
  L"kDSpline3d",
  L"kCubicSplineCurve3d",
  L"kTrimmedCrv2d",
  L"kCompositeCrv2d",
  L"kCompositeCrv3d",
  L"kExternalSurface",
  L"kNurbSurface",
  L"kTrimmedSurface",
  L"kOffsetSurface",
  L"kEnvelope2d",
  L"kCurveBoundedSurface",
  L"kExternalCurve3d",
  L"kExternalCurve2d",
  L"kSurfaceCurve2dTo3d",
  L"kSurfaceCurve3dTo2d",
  L"kExternalBoundedSurface",
  L"kCurveCurveInt2d",
  L"kCurveCurveInt3d",
  L"kBoundBlock2d",
  L"kBoundBlock3d",
  L"kOffsetCurve2d",
  L"kOffsetCurve3d",
  L"kPolynomCurve3d",
  L"kBezierCurve3d",
  L"kObject",
  L"kFitData3d",
  L"kHatch",
  L"kTrimmedCurve2d",
  L"kTrimmedCurve3d",
  L"kCurveSampleData",
  L"kEllipCone",
  L"kEllipCylinder",
  L"kIntervalBoundBlock",
  L"kClipBoundary2d",
  L"kExternalObject",
  L"kCurveSurfaceInt",
  L"kSurfaceSurfaceInt",
  L"kHelix",
  L"kSpunSurface"
};
const unsigned kEntityKindCount = sizeof(kEntityKindNames) / sizeof(kEntityKindNames[0]);
static_assert(kEntityKindCount == OdGe::kSpunSurface + 1, "one name per entity kind");
}  // namespace

OdString odgeEntityKindName(OdGeEntityKind kind)
{
  const unsigned index = static_cast<unsigned>(kind);
  return OdString(index < kEntityKindCount ? kEntityKindNames[index] : L"???");
}

// Programs that never use pooled geometry objects do not link the pool registry;
// its own definition replaces this one when it is linked.
__attribute__((weak)) void odgeInitPoolRegistry() {}

void odgeInitModule()
{
  OdGeContext::defaultTol = OdGeTol(1e-10, 1e-10);
  OdGeContext::zeroTol = OdGeTol(0.0, 0.0);
  static const bool poolRegistryStarted = (odgeInitPoolRegistry(), true);
  (void)poolRegistryStarted;
}

namespace
{
// Runs among the static initialisers of the program, before main.
struct GeLibraryStart
{
  GeLibraryStart() { odgeInitModule(); }
};
const GeLibraryStart geLibraryStart;
}  // namespace
