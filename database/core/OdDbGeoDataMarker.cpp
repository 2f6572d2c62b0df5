// The geographic position marker: its pin meshes, its views and its drawing.
#include "OdDbGeoDataMarker.h"

#include <cmath>

#include "DbGeoDataStandIn.h"
#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsModel.h"
#include "Gs/OdGsView.h"
#include "OdCmEntityColor.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbObject.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
const double kPi = 3.141592653589793;
const OdUInt32 kMarkerDrawFlag = 0x200000;

struct PinTables
{
  OdGePoint3d head[21 * 4];
  OdGePoint3d neck[21 * 2];
  OdGePoint3d tip[21 * 3];
  OdGePoint3d needle[13 * 2];

  PinTables()
  {
    for (int k = 0; k <= 20; ++k)
    {
      const double a = k * 18 * kPi / 180, c = std::cos(a), s = std::sin(a);
      OdGePoint3d* h = head + k * 4;
      h[0].set(0, 0, 47);
      h[1].set(22 * c, 22 * s, 47);
      h[2].set(22 * c, 22 * s, 63);
      h[3].set(0, 0, 63);
      neck[k * 2].set(5 * c, 5 * s, 41);
      neck[k * 2 + 1].set(5 * c, 5 * s, 47);
      OdGePoint3d* t = tip + k * 3;
      t[0].set(0, 0, 41);
      t[1].set(12.5 * c, 12.5 * s, 41);
      t[2].set(0, 0, 0);
    }
    for (int k = 0; k <= 12; ++k)
    {
      const double a = k * 30 * kPi / 180;
      needle[k * 2].set(9.45 * std::cos(a), 9.45 * std::sin(a), 18.9);
      needle[k * 2 + 1].set(0, 0, 0);
    }
  }
};

const PinTables& pinTables()
{
  static const PinTables s_tables;
  return s_tables;
}
// Built when the program starts, shared by every marker.
const PinTables& g_pinTablesAtStart = pinTables();

OdCmEntityColor rgb(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  OdCmEntityColor color;
  color.setRGB(r, g, b);
  return color;
}
}  // namespace

const OdGePoint3d* OdDbGeoDataMarker::headMesh() { return pinTables().head; }
const OdGePoint3d* OdDbGeoDataMarker::neckMesh() { return pinTables().neck; }
const OdGePoint3d* OdDbGeoDataMarker::tipMesh() { return pinTables().tip; }
const OdGePoint3d* OdDbGeoDataMarker::needleMesh() { return pinTables().needle; }

OdDbGeoDataMarker::OdDbGeoDataMarker() : m_nRefs(1) {}

OdDbGeoDataMarker::~OdDbGeoDataMarker()
{
  detachFromAllViews();
  if (!m_geoDataId.isNull())
  {
    OdDbObjectPtr pGeoData = m_geoDataId.openObject(kOpenForRead, true);
    if (pGeoData.get())
      detachGeoData(pGeoData);
    else
      m_geoDataId = OdDbObjectId();
  }
  if (m_pGsNode) m_pGsNode->reset(nullptr);
}

void OdDbGeoDataMarker::addRef() { m_nRefs.fetch_add(1, std::memory_order_relaxed); }

void OdDbGeoDataMarker::release()
{
  if (m_nRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

long OdDbGeoDataMarker::numRefs() const { return m_nRefs.load(std::memory_order_relaxed); }

OdRxClass* OdDbGeoDataMarker::getRxClass() const { return OdGiDrawable::getRxClass(); }

OdRxObject* OdDbGeoDataMarker::queryInterface(const OdRxClass* pClass) const
{
  if (OdRxObject* pObject = OdGiDrawable::queryInterface(pClass)) return pObject;
  return OdDbObjectReactor::queryInterface(pClass);
}

OdGePoint2d OdDbGeoDataMarker::pixelDensity(OdGsView* pView) const
{
  return OdDbGeoDataStandIn::pixelDensity(pView, m_designPoint);
}

void OdDbGeoDataMarker::attachToView(OdGsView* pView, OdGsModel* pModel)
{
  if (!pView) return;
  pView->add(this, pModel);
  m_views[pView] = pixelDensity(pView);
}

void OdDbGeoDataMarker::detachFromView(OdGsView* pView)
{
  if (!pView) return;
  pView->erase(this);
  m_views.erase(pView);
}

void OdDbGeoDataMarker::detachFromAllViews()
{
  for (auto& view : m_views) view.first->erase(this);
  m_views.clear();
}

void OdDbGeoDataMarker::notifyModel()
{
  if (!m_pGsNode) return;
  if (OdGsModel* pModel = m_pGsNode->model()) pModel->onModified(this, nullptr);
}

void OdDbGeoDataMarker::refresh()
{
  if (!m_pGsNode || m_views.empty()) return;
  bool notified = false;
  for (auto& view : m_views)
  {
    const OdGePoint2d density = pixelDensity(view.first);
    if (density.isEqualTo(view.second)) continue;
    if (!notified)
    {
      notifyModel();
      notified = true;
    }
    view.second = density;
  }
}

void OdDbGeoDataMarker::geoDataModified(const OdDbObject* pGeoData)
{
  OdGePoint3d point;
  if (pGeoData && OdDbGeoDataStandIn::designPoint(pGeoData, point)) m_designPoint = point;
  notifyModel();
}

void OdDbGeoDataMarker::detachGeoData(const OdDbObject* pGeoData)
{
  if (pGeoData) const_cast<OdDbObject*>(pGeoData)->removeReactor(this);
  m_geoDataId = OdDbObjectId();
}

void OdDbGeoDataMarker::modified(const OdDbObject* pObject) { geoDataModified(pObject); }

void OdDbGeoDataMarker::objectDeleted(const OdDbObject* pObject) { detachGeoData(pObject); }

void OdDbGeoDataMarker::viewportDrawImpl(OdGiViewportDraw* pVd) const
{
  if (!pVd) return;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_geoDataId.isNull())
    {
      OdGiContext* pContext = pVd->context();
      OdRxObject* pBaseDb = pContext ? pContext->database() : nullptr;
      OdDbDatabase* pDb = dynamic_cast<OdDbDatabase*>(pBaseDb);
      if (pBaseDb && !pDb)
        throw OdError_NotThatKindOfClass(pBaseDb->getRxClass(), OdDbDatabase::classDesc());
      // The geographic data lives in model space's extension dictionary.
      OdDbObjectPtr pGeoData;
      if (pDb)
      {
        OdDbObjectPtr pSpace = pDb->getModelSpaceId().openObject();
        OdDbObjectPtr pExt = pSpace.get() ? pSpace->extensionDictionary().openObject() : OdDbObjectPtr();
        if (OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pExt.get()))
          pGeoData = pDict->getAt(L"ACAD_GEOGRAPHICDATA").openObject();
      }
      OdGePoint3d point;
      if (!pGeoData.get() || !OdDbGeoDataStandIn::designPoint(pGeoData, point)) return;
      m_designPoint = point;
      pGeoData->upgradeOpen();
      pGeoData->addReactor(const_cast<OdDbGeoDataMarker*>(this));
      m_geoDataId = pGeoData->objectId();
    }
  }

  OdGiSubEntityTraits& traits = pVd->subEntityTraits();
  const OdUInt32 drawFlags = traits.drawFlags();
  const bool setFlag = !(drawFlags & kMarkerDrawFlag);
  if (setFlag) traits.setDrawFlags(drawFlags | kMarkerDrawFlag);

  OdGePoint2d lower, upper;
  pVd->viewport().getViewportDcCorners(lower, upper);
  const double size = std::min(upper.x - lower.x, upper.y - lower.y) / 31.5 / 25;

  OdGiViewportGeometry& geometry = pVd->geometry();
  geometry.pushModelTransform(OdGeMatrix3d::translation(m_designPoint.asVector()) *
                              OdGeMatrix3d::scaling(size, OdGePoint3d::kOrigin));
  traits.setTrueColor(rgb(255, 0, 0));
  const PinTables& pin = pinTables();
  if (pVd->regenType() == kOdGiStandardDisplay)
  {
    const OdGePoint3d line[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 94.5)};
    geometry.polyline(2, line, nullptr, -1);
    geometry.mesh(13, 2, pin.needle);
  }
  else
  {
    geometry.mesh(21, 4, pin.head);
    traits.setTrueColor(rgb(200, 200, 200));
    geometry.mesh(21, 2, pin.neck);
    geometry.mesh(21, 3, pin.tip);
  }
  geometry.popModelTransform();
  if (setFlag) traits.setDrawFlags(drawFlags);
}
