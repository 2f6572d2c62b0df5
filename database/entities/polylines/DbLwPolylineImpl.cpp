// The lightweight polyline implementation: the storage rule of its arrays, its DWG and DXF fields
// and its audit.
#include <cmath>
#include <cstdarg>

#include "DbCurveKindsSupport.h"
#include "DbDwgCompactValues.h"
#include "DbDwgFilerUtils.h"
#include "DbFiledCounts.h"
#include "Ge/OdGeContext.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbPolyline.h"
#include "OdDbPolylineImpl.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
// Bits of the DWG flag word.
enum DwgFlags : OdUInt16
{
  kHasNormal = 0x0001,
  kHasThickness = 0x0002,
  kHasConstantWidth = 0x0004,
  kHasElevation = 0x0008,
  kHasBulges = 0x0010,
  kHasWidths = 0x0020,
  kPlinegen = 0x0100,
  kClosed = 0x0200,
  kHasIdentifiers = 0x0400
};

// Vertex identifiers have DWG and DXF fields of their own above this version.
const int kIdentifierVersion = 27;
// The delta form of the vertices starts with this version.
const int kDeltaVertexVersion = 22;
// Bulges of this size or more (and bulges that are not numbers) read as 0.
const double kMaxBulge = 1e16;
// What a DXF vertex count may reserve at most; the vertices read decide.
const OdUInt32 kMaxDxfReservation = 4096;

double bulgeFromFile(double bulge)
{
  return std::fabs(bulge) < kMaxBulge ? bulge : 0.0;
}

OdGePoint2d finitePoint(const OdGePoint2d& point)
{
  return OdGePoint2d(oddbFiniteOrZero(point.x), oddbFiniteOrZero(point.y));
}

// The units (bits of a bit stream, bytes of other filers) left in the
// filer's data; false when the filer keeps no positions.
bool unitsLeft(OdDbDwgFiler* pFiler, OdUInt64& left)
{
  const OdUInt64 position = pFiler->tell();
  pFiler->seek(0, OdDbDwgFiler::kSeekFromEnd);
  const OdUInt64 end = pFiler->tell();
  pFiler->seek(OdInt64(position), OdDbDwgFiler::kSeekFromStart);
  if (position == 0 && end == 0) return false;
  left = end > position ? end - position : 0;
  return true;
}

// Appends `count` entries read one by one, making room in bounded steps.
template <class TArray, class TRead>
void readEntries(TArray& entries, OdUInt32 count, TRead readOne)
{
  entries.clear();
  for (OdUInt32 i = 0; i < count; ++i)
  {
    if (entries.length() == entries.physicalLength())
      entries.reserve(oddbNextFiledCapacity(entries.length(), count));
    entries.push_back(readOne());
  }
}

OdString messageText(OdDbDatabase* pDb, unsigned int id, ...)
{
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (!pServices) return OdString();
  va_list args;
  va_start(args, id);
  OdString text = pServices->formatMessage(id, &args);
  va_end(args);
  return text;
}
}  // namespace

OdDbPolylineImpl* OdDbPolylineImpl::getImpl(const OdDbPolyline* pPolyline)
{
  return static_cast<OdDbPolylineImpl*>(OdDbEntityImpl::getImpl(pPolyline));
}

// The storage rule ----------------------------------------------------------------

OdGePoint2d OdDbPolylineImpl::widthsAt(unsigned int index) const
{
  if (index < m_widths.length()) return m_widths[index];
  return OdGePoint2d(m_constantWidth, m_constantWidth);
}

void OdDbPolylineImpl::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
  if (m_widths.length() <= index)
    m_widths.resize(index + 1, OdGePoint2d(m_constantWidth, m_constantWidth));
  m_widths[index].set(startWidth, endWidth);
}

void OdDbPolylineImpl::setBulgeAt(unsigned int index, double bulge)
{
  if (m_bulges.length() <= index) m_bulges.resize(index + 1, 0.0);
  m_bulges[index] = bulge;
}

void OdDbPolylineImpl::setIdentifierAt(unsigned int index, OdInt32 identifier)
{
  if (m_identifiers.length() <= index) m_identifiers.resize(index + 1, 0);
  m_identifiers[index] = identifier;
}

bool OdDbPolylineImpl::hasBulges() const
{
  for (unsigned int i = 0; i < m_bulges.length(); ++i)
    if (m_bulges[i] != 0.0) return true;
  return false;
}

bool OdDbPolylineImpl::hasWidths() const
{
  for (unsigned int i = 0; i < m_widths.length(); ++i)
    if (m_widths[i].x != 0.0 || m_widths[i].y != 0.0) return true;
  return false;
}

bool OdDbPolylineImpl::hasIdentifiers() const
{
  for (unsigned int i = 0; i < m_identifiers.length(); ++i)
    if (m_identifiers[i] != 0) return true;
  return false;
}

void OdDbPolylineImpl::insertVertexAt(unsigned int index, const OdGePoint2d& point, double bulge,
                                      double startWidth, double endWidth, OdInt32 identifier)
{
  if (index > m_vertices.length()) throw OdError_InvalidIndex();
  m_vertices.insertAt(index, point);
  if (index < m_bulges.length() || std::fabs(bulge) > 1e-10 || std::isnan(bulge))
  {
    if (m_bulges.length() < index) m_bulges.resize(index, 0.0);
    m_bulges.insertAt(index, bulge);
  }
  if (index < m_identifiers.length() || identifier != 0)
  {
    if (m_identifiers.length() < index) m_identifiers.resize(index, 0);
    m_identifiers.insertAt(index, identifier);
  }
  if (index < m_widths.length() || startWidth > 0.0 || endWidth > 0.0)
  {
    if (m_widths.length() < index)
      m_widths.resize(index, OdGePoint2d(m_constantWidth, m_constantWidth));
    m_widths.insertAt(
        index, OdGePoint2d(startWidth < 0.0 ? 0.0 : startWidth, endWidth < 0.0 ? 0.0 : endWidth));
  }
}

void OdDbPolylineImpl::ensureTwoVertices()
{
  if (m_vertices.length() >= 2) return;
  if (m_vertices.isEmpty()) insertVertexAt(0, OdGePoint2d(0.0, 0.0), 0.0, 0.0, 0.0, 0);
  insertVertexAt(1, m_vertices[0], 0.0, 0.0, 0.0, 0);
}

// Geometry ------------------------------------------------------------------------

OdGePoint3d OdDbPolylineImpl::toWorld(const OdGePoint2d& point) const
{
  const OdGePoint3d local(point.x, point.y, m_elevation);
  if (m_normal.isEqualTo(OdGeVector3d::kZAxis)) return local;
  return OdGeMatrix3d::planeToWorld(m_normal) * local;
}

bool OdDbPolylineImpl::segmentEnd(unsigned int index, unsigned int& endIndex) const
{
  const unsigned int n = m_vertices.length();
  if (index >= n) return false;
  if (index + 1 < n)
  {
    endIndex = index + 1;
    return true;
  }
  if (!m_closed) return false;
  endIndex = 0;
  return true;
}

// DWG -------------------------------------------------------------------------------

void OdDbPolylineImpl::readDwgPolylineFields(OdDbDwgFiler* pFiler, bool allowDelta)
{
  const int version = pFiler->dwgVersion();
  const OdUInt16 flags = OdUInt16(pFiler->readInt16());
  const double constantWidth =
      (flags & kHasConstantWidth) ? oddbFiniteOrZero(pFiler->readDouble()) : 0.0;
  const double elevation = (flags & kHasElevation) ? oddbFiniteOrZero(pFiler->readDouble()) : 0.0;
  const double thickness = (flags & kHasThickness) ? oddbFiniteOrZero(pFiler->readDouble()) : 0.0;
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  const bool hasNormal = (flags & kHasNormal) != 0;
  if (hasNormal) normal = odDwgReadNormal(pFiler);

  const OdUInt32 numVertices = oddbReadDwgCount(pFiler);
  const OdUInt32 numBulges = (flags & kHasBulges) ? oddbReadDwgCount(pFiler) : 0;
  const OdUInt32 numIdentifiers =
      (version > kIdentifierVersion && (flags & kHasIdentifiers)) ? oddbReadDwgCount(pFiler) : 0;
  const OdUInt32 numWidths = (flags & kHasWidths) ? oddbReadDwgCount(pFiler) : 0;
  // Every value takes at least one unit of the data and every point two: a
  // count the data cannot hold fails before it sizes anything.
  OdUInt64 left = 0;
  if (unitsLeft(pFiler, left) &&
      OdUInt64(numVertices) * 2 + numBulges + numIdentifiers + OdUInt64(numWidths) * 2 > left)
    throw OdError_DwgObjectImproperlyRead();

  // Read aside, so that a record cut short leaves the polyline as it was.
  OdGePoint2dArray vertices;
  const OdDbDwgCompactValues* pCompact =
      (allowDelta && version >= kDeltaVertexVersion) ? oddbDwgCompactValuesFor(pFiler) : nullptr;
  if (pCompact && numVertices)
  {
    const double firstX = pCompact->readRawDouble(pFiler);
    OdGePoint2d previous(firstX, pCompact->readRawDouble(pFiler));
    vertices.reserve(oddbNextFiledCapacity(0, numVertices));
    vertices.push_back(finitePoint(previous));
    for (OdUInt32 i = 1; i < numVertices; ++i)
    {
      if (vertices.length() == vertices.physicalLength())
        vertices.reserve(oddbNextFiledCapacity(vertices.length(), numVertices));
      // The defaults are the previous values as stored, so that the chain of
      // differences stays the writer's.
      const double x = pCompact->readDoubleWithDefault(pFiler, previous.x);
      const double y = pCompact->readDoubleWithDefault(pFiler, previous.y);
      previous.set(x, y);
      vertices.push_back(finitePoint(previous));
    }
  }
  else
  {
    readEntries(vertices, numVertices, [&] { return finitePoint(pFiler->readPoint2d()); });
  }
  OdGeDoubleArray bulges;
  readEntries(bulges, numBulges, [&] { return bulgeFromFile(pFiler->readDouble()); });
  OdArray<OdInt32> identifiers;
  readEntries(identifiers, numIdentifiers, [&] { return pFiler->readInt32(); });
  OdGePoint2dArray widths;
  readEntries(widths, numWidths,
              [&]
              {
                const double start = oddbFiniteOrZero(pFiler->readDouble());
                return OdGePoint2d(start, oddbFiniteOrZero(pFiler->readDouble()));
              });

  m_constantWidth = constantWidth;
  m_elevation = elevation;
  setThickness(thickness);
  if (hasNormal)
    setNormalChecked(normal, oddbCurveAuditInfo(pFiler), m_id);
  else
    m_normal = OdGeVector3d::kZAxis;
  m_closed = (flags & kClosed) != 0;
  m_plinegen = (flags & kPlinegen) != 0;
  m_vertices = vertices;
  m_bulges = bulges;
  m_identifiers = identifiers;
  m_widths = widths;
  if (pFiler->filerType() == OdDbFiler::kFileFiler) ensureTwoVertices();
}

void OdDbPolylineImpl::writeDwgPolylineFields(OdDbDwgFiler* pFiler, bool allowDelta) const
{
  const int version = pFiler->dwgVersion();
  const OdUInt32 n = m_vertices.length();
  const OdUInt32 numBulges = hasBulges() ? n : 0;
  const OdUInt32 numWidths = hasWidths() ? n : 0;
  const OdUInt32 numIdentifiers = (version > kIdentifierVersion && hasIdentifiers()) ? n : 0;
  OdUInt16 flags = 0;
  if (!m_normal.isEqualTo(OdGeVector3d::kZAxis)) flags |= kHasNormal;
  if (std::fabs(m_thickness) >= 1e-10) flags |= kHasThickness;
  if (numWidths == 0 && m_constantWidth >= 1e-10) flags |= kHasConstantWidth;
  if (std::fabs(m_elevation) >= 1e-10) flags |= kHasElevation;
  if (numBulges) flags |= kHasBulges;
  if (numWidths) flags |= kHasWidths;
  if (m_plinegen) flags |= kPlinegen;
  if (m_closed) flags |= kClosed;
  if (numIdentifiers) flags |= kHasIdentifiers;

  pFiler->writeInt16(OdInt16(flags));
  if (flags & kHasConstantWidth) pFiler->writeDouble(m_constantWidth);
  if (flags & kHasElevation) pFiler->writeDouble(m_elevation);
  if (flags & kHasThickness) pFiler->writeDouble(m_thickness);
  if (flags & kHasNormal) odDwgWriteNormal(pFiler, m_normal);
  pFiler->writeInt32(OdInt32(n));
  if (numBulges) pFiler->writeInt32(OdInt32(numBulges));
  if (numIdentifiers) pFiler->writeInt32(OdInt32(numIdentifiers));
  if (numWidths) pFiler->writeInt32(OdInt32(numWidths));

  const OdDbDwgCompactValues* pCompact =
      (allowDelta && version >= kDeltaVertexVersion) ? oddbDwgCompactValuesFor(pFiler) : nullptr;
  if (pCompact && n)
  {
    pCompact->writeRawDouble(pFiler, m_vertices[0].x);
    pCompact->writeRawDouble(pFiler, m_vertices[0].y);
    for (OdUInt32 i = 1; i < n; ++i)
    {
      pCompact->writeDoubleWithDefault(pFiler, m_vertices[i].x, m_vertices[i - 1].x);
      pCompact->writeDoubleWithDefault(pFiler, m_vertices[i].y, m_vertices[i - 1].y);
    }
  }
  else
  {
    for (OdUInt32 i = 0; i < n; ++i) pFiler->writePoint2d(m_vertices[i]);
  }
  for (OdUInt32 i = 0; i < numBulges; ++i) pFiler->writeDouble(bulgeAt(i));
  for (OdUInt32 i = 0; i < numIdentifiers; ++i) pFiler->writeInt32(identifierAt(i));
  for (OdUInt32 i = 0; i < numWidths; ++i)
  {
    const OdGePoint2d widths = widthsAt(i);
    pFiler->writeDouble(widths.x);
    pFiler->writeDouble(widths.y);
  }
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbPolylineImpl::readDxfPolylineFields(OdDbDxfFiler* pFiler, OdDbObject* pObject)
{
  m_vertices.clear();
  m_bulges.clear();
  m_identifiers.clear();
  m_widths.clear();
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  int current = -1;
  double startWidth = 0.0, endWidth = 0.0;
  int widthMask = 0;
  bool constantWidthRead = false;
  // Widths equal to the constant width are not stored.
  auto settleWidths = [&]()
  {
    if (current < 0 || widthMask != 3 || (bag && constantWidthRead)) return;
    if (std::fabs(startWidth - m_constantWidth) > 1e-10 ||
        std::fabs(endWidth - m_constantWidth) > 1e-10)
      setWidthsAt(unsigned(current), startWidth, endWidth);
  };
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 90:
      {
        // Only a hint: the vertices read decide the count.
        const OdInt32 count = pFiler->readInt32();
        if (count > 0)
          m_vertices.reserve(OdUInt32(count) < kMaxDxfReservation ? OdUInt32(count)
                                                                  : kMaxDxfReservation);
        break;
      }
      case 70:
      {
        const OdInt16 flags = pFiler->readInt16();
        m_closed = (flags & 1) != 0;
        m_plinegen = (flags & 128) != 0;
        break;
      }
      case 43:
        m_constantWidth = oddbFiniteOrZero(pFiler->readDouble());
        constantWidthRead = true;
        break;
      case 38:
        m_elevation = oddbFiniteOrZero(pFiler->readDouble());
        break;
      case 39:
        setThickness(oddbFiniteOrZero(pFiler->readDouble()));
        break;
      case 10:
      {
        settleWidths();
        widthMask = 0;
        OdGePoint2d point;
        pFiler->readPoint2d(point);
        m_vertices.push_back(finitePoint(point));
        ++current;
        break;
      }
      case 40:
        startWidth = oddbFiniteOrZero(pFiler->readDouble());
        widthMask |= 1;
        break;
      case 41:
        endWidth = oddbFiniteOrZero(pFiler->readDouble());
        widthMask |= 2;
        break;
      case 42:
      {
        const double bulge = pFiler->readDouble();
        if (current >= 0 && std::fabs(bulge) < kMaxBulge) setBulgeAt(unsigned(current), bulge);
        break;
      }
      case 91:
      {
        const OdInt32 identifier = pFiler->readInt32();
        if (current >= 0) setIdentifierAt(unsigned(current), identifier);
        break;
      }
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        setNormalChecked(normal, oddbCurveAuditInfo(pFiler), pObject->objectId());
        break;
      }
      default:
        readCommonDxfGroup(pFiler, code);
        break;
    }
  }
  settleWidths();
  if (pFiler->filerType() == OdDbFiler::kFileFiler) ensureTwoVertices();
  return eOk;
}

void OdDbPolylineImpl::writeDxfPolylineFields(OdDbDxfFiler* pFiler) const
{
  const bool bag = pFiler->filerType() == OdDbFiler::kBagFiler;
  const OdUInt32 n = m_vertices.length();
  pFiler->writeInt32(90, OdInt32(n));
  pFiler->writeInt16(70, OdInt16((m_closed ? 1 : 0) | (m_plinegen ? 128 : 0)));

  // Uniform widths go as one 43 group.
  bool uniform = true;
  double commonWidth = m_constantWidth;
  if (hasWidths())
  {
    const OdGePoint2d first = m_widths[0];
    for (unsigned int i = 1; i < m_widths.length() && uniform; ++i)
      uniform = m_widths[i].isEqualTo(first);
    uniform = uniform && std::fabs(first.x - first.y) <= 1e-10 &&
              (m_widths.length() >= n || std::fabs(first.x - m_constantWidth) <= 1e-10);
    commonWidth = first.x;
  }
  if (uniform) pFiler->writeDouble(43, commonWidth);
  if (bag)
  {
    pFiler->writeDouble(38, m_elevation);
    pFiler->writeDouble(39, m_thickness);
  }
  else
  {
    pFiler->writeDoubleIfNotDefault(38, m_elevation, 0.0);
    pFiler->writeDoubleIfNotDefault(39, m_thickness, 0.0);
  }
  const bool identifiers = pFiler->dwgVersion() > kIdentifierVersion;
  for (OdUInt32 i = 0; i < n; ++i)
  {
    pFiler->writePoint2d(10, m_vertices[i]);
    if (!uniform || bag)
    {
      const OdGePoint2d widths = widthsAt(i);
      pFiler->writeDouble(40, widths.x);
      pFiler->writeDouble(41, widths.y);
    }
    if (bag)
      pFiler->writeDouble(42, bulgeAt(i));
    else
      pFiler->writeDoubleIfNotDefault(42, bulgeAt(i), 0.0);
    if (identifiers)
    {
      if (bag)
        pFiler->writeInt32(91, identifierAt(i));
      else
        pFiler->writeInt32IfNotDefault(91, identifierAt(i), 0);
    }
  }
  if (bag)
    pFiler->writeVector3d(210, m_normal, 16);
  else
    pFiler->writeVector3dIfNotDefault(210, m_normal, OdGeVector3d::kZAxis, 16);
}

// Audit -------------------------------------------------------------------------------

void OdDbPolylineImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  const OdDbObject* pOwner = pObject.get();
  OdDbDatabase* pDb = m_pDatabase;
  const bool fix = pAuditInfo->fixErrors();
  unsigned int n = m_vertices.length();
  auto report = [&](const OdString& value, const OdString& validation, const OdString& defaultText)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pOwner, value, validation, defaultText);
  };
  if (n < 2)
  {
    report(messageText(pDb, eMsgHasOnlyVertices, int(n)),
           messageText(pDb, eMsgNotGreaterOrEqualInt, 2),
           messageText(pDb, eMsgVerticesAdded, int(2 - n)));
    if (fix)
    {
      const OdGePoint2d point = n == 1 ? m_vertices[0] : OdGePoint2d(0.0, 0.0);
      for (unsigned int i = n; i < 2; ++i)
        insertVertexAt(m_vertices.length(), point, 0.0, 0.0, 0.0, 0);
      n = m_vertices.length();
      pAuditInfo->errorsFixed(1);
    }
  }
  struct ArrayCheck
  {
    unsigned int length;
    unsigned int value, validation, defaultText;
  };
  const ArrayCheck checks[] = {
      {m_bulges.length(), eMsgHasVerticesButBulges, eMsgMoreBulgesThanVertices,
       eMsgSetNumBulgesToNumVertices},
      {m_widths.length(), eMsgHasVerticesButWidths, eMsgMoreWidthsThanVertices,
       eMsgSetNumWidthsToNumVertices},
      {m_identifiers.length(), eMsgHasVerticesButVertexIdentifiers, eMsgMoreIdentifiersThanVertices,
       eMsgSetNumIdentifiersToNumVertices}};
  for (int k = 0; k < 3; ++k)
  {
    const ArrayCheck& check = checks[k];
    if (check.length <= n) continue;
    report(messageText(pDb, check.value, int(n), int(check.length)),
           messageText(pDb, check.validation), messageText(pDb, check.defaultText));
    if (!fix) continue;
    if (k == 0) m_bulges.resize(n);
    if (k == 1) m_widths.resize(n);
    if (k == 2) m_identifiers.resize(n);
    pAuditInfo->errorsFixed(1);
  }
}

void OdDbPolylineImpl::saveProxyGraphics(const OdDbEntity* pEntity, OdBinaryData& buffer,
                                         int version)
{
  if (pEntity && pEntity->getRxClass() == OdDbPolyline::classDesc())
  {
    buffer.clear();
    return;
  }
  OdDbEntityImpl::saveProxyGraphics(pEntity, buffer, version);
}
