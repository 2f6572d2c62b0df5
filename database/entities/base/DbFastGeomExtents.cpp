// Extents by drawing into a light extents context (shared by a block's entities) and exact boxes of elliptic arcs.
#include "DbFastGeomExtents.h"

#include <cmath>
#include <limits>

#include "DbFastExtentsBatch.h"
#include "DbFastExtentsStandIn.h"
#include "Ge/OdGeExtents3d.h"
#include "OdDbEntity.h"
#include "OdGiContextForDbDatabase.h"
#include "OdStaticRxObject.h"

namespace
{
const double kPi = 3.14159265358979323846;
}  // namespace

// The contexts a batch shares between the entities it serves.
class OdDbFastExtentsBatch::Contexts
{
 public:
  explicit Contexts(OdDbDatabase* pDb) : m_pDb(pDb)
  {
    m_context.setDatabase(pDb);
    m_calculator.setContext(&m_context);
  }

  OdDbDatabase* m_pDb;
  OdStaticRxObject<OdGiContextForDbDatabase> m_context;
  OdStaticRxObject<OdGiFastExtCalcStandIn> m_calculator;
  // Set while an entity draws into the calculator.
  bool m_busy = false;
};

namespace
{
thread_local OdDbFastExtentsBatch::Contexts* t_pBatch = nullptr;
}  // namespace

OdDbFastExtentsBatch::OdDbFastExtentsBatch(OdDbDatabase* pDb)
{
  if (!pDb || (t_pBatch && t_pBatch->m_pDb == pDb)) return;
  m_pContexts.reset(new Contexts(pDb));
  m_pPrevious = t_pBatch;
  t_pBatch = m_pContexts.get();
}

OdDbFastExtentsBatch::~OdDbFastExtentsBatch()
{
  if (m_pContexts) t_pBatch = m_pPrevious;
}

bool oddbFastGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
  pEntity->assertOpenForRead();
  OdDbFastExtentsBatch::Contexts* pBatch = t_pBatch;
  if (pBatch && !pBatch->m_busy && pBatch->m_pDb == pEntity->database())
  {
    // Each entity starts from a calculator as new: no box, no transform,
    // default traits.
    struct Busy
    {
      OdDbFastExtentsBatch::Contexts* p;
      explicit Busy(OdDbFastExtentsBatch::Contexts* pContexts) : p(pContexts)
      {
        p->m_busy = true;
        p->m_calculator.restart();
      }
      ~Busy() { p->m_busy = false; }
    } busy(pBatch);
    pBatch->m_calculator.draw(pEntity);
    pBatch->m_calculator.getExtents(extents);
    return extents.isValidExtents();
  }
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pEntity->database());
  OdStaticRxObject<OdGiFastExtCalcStandIn> calculator;
  calculator.setContext(&context);
  calculator.draw(pEntity);
  calculator.getExtents(extents);
  return extents.isValidExtents();
}

void oddbAddEllipticArcExtents(OdGeExtents3d& extents, const OdGePoint3d& center, const OdGeVector3d& u,
                               const OdGeVector3d& v, double start, double sweep)
{
  // Each coordinate of the curve is c + a cos t + b sin t = c + r cos(t - phi):
  // its extremes c + r and c - r are met where the direction (cos t, sin t)
  // is (a, b) or (-a, -b); the box is that of the two ends and of the
  // extremes whose direction lies within the sweep.
  const double values[] = {center.x, center.y, center.z, u.x, u.y, u.z, v.x, v.y, v.z, start, sweep};
  for (double value : values)
  {
    if (!std::isfinite(value)) return;
  }
  if (sweep < 0.0)
  {
    start += sweep;
    sweep = -sweep;
  }
  const bool whole = sweep >= 2.0 * kPi;
  // Most curves come with their start as the reference direction.
  const double cosStart = start == 0.0 ? 1.0 : std::cos(start), sinStart = start == 0.0 ? 0.0 : std::sin(start);
  const double end = whole ? start : start + sweep;
  const double cosEnd = std::cos(end), sinEnd = std::sin(end);
  // Whether the direction (dx, dy) lies within the sweep, tested by the sides
  // it lies on of the two end directions. Near an empty or a whole sweep those
  // sides alone cannot tell a direction from its opposite; the side of the
  // line across the two ends (their sum is at least sqrt 2 long there) does.
  auto within = [&](double dx, double dy)
  {
    if (whole) return true;
    const double sideOfStart = cosStart * dy - sinStart * dx;
    const double sideOfEnd = dx * sinEnd - dy * cosEnd;
    const double towardEnds = dx * (cosStart + cosEnd) + dy * (sinStart + sinEnd);
    if (sweep <= kPi) return sideOfStart >= 0.0 && sideOfEnd >= 0.0 && (sweep >= 0.5 * kPi || towardEnds > 0.0);
    // The part left out is less than half a turn.
    return !(sideOfStart < 0.0 && sideOfEnd < 0.0 && (sweep <= 1.5 * kPi || towardEnds > 0.0));
  };
  const OdGePoint3d first = center + u * cosStart + v * sinStart;
  const OdGePoint3d last = center + u * cosEnd + v * sinEnd;
  double low[3] = {first.x, first.y, first.z}, high[3] = {first.x, first.y, first.z};
  const double lastCoords[3] = {last.x, last.y, last.z};
  const double centerCoords[3] = {center.x, center.y, center.z};
  const double us[3] = {u.x, u.y, u.z}, vs[3] = {v.x, v.y, v.z};
  // The inputs are finite: no NaN reaches the comparisons below.
  for (int k = 0; k < 3; ++k)
  {
    if (lastCoords[k] < low[k]) low[k] = lastCoords[k];
    if (lastCoords[k] > high[k]) high[k] = lastCoords[k];
    if (us[k] == 0.0 && vs[k] == 0.0) continue;
    double radius = std::sqrt(us[k] * us[k] + vs[k] * vs[k]);
    // Squares beyond the range of doubles, or below it.
    if (!(radius > 0.0 && radius <= std::numeric_limits<double>::max())) radius = std::hypot(us[k], vs[k]);
    if (within(us[k], vs[k]) && centerCoords[k] + radius > high[k]) high[k] = centerCoords[k] + radius;
    if (within(-us[k], -vs[k]) && centerCoords[k] - radius < low[k]) low[k] = centerCoords[k] - radius;
  }
  // Coordinates that overflowed on the way spoil nothing.
  for (int k = 0; k < 3; ++k)
  {
    if (!std::isfinite(low[k]) || !std::isfinite(high[k])) return;
  }
  extents.addPoint(OdGePoint3d(low[0], low[1], low[2]));
  extents.addPoint(OdGePoint3d(high[0], high[1], high[2]));
}
