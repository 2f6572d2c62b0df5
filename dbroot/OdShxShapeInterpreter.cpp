// Interpreter of SHX shape programs: pen moves, vectors, arcs, bulges and subshapes.
#include "OdShxShapeInterpreter.h"

#include <cmath>

#include "OdError.h"
#include "OdShxFont.h"
#include "OdShxGlyph.h"

namespace
{
const double kPi = 3.14159265358979323846;
const double kTwoPi = 2.0 * kPi;

// Unit steps of the sixteen vector directions (counterclockwise from +x).
const double kDirX[16] = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
const double kDirY[16] = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5};

enum Command
{
  kEnd = 0,
  kPenDown = 1,
  kPenUp = 2,
  kDivideScale = 3,
  kMultiplyScale = 4,
  kPushLocation = 5,
  kPopLocation = 6,
  kSubshape = 7,
  kDisplacement = 8,
  kDisplacements = 9,
  kOctantArc = 10,
  kFractionalArc = 11,
  kBulgeArc = 12,
  kBulgeArcs = 13,
  kVerticalOnly = 14
};

// Perpendicular bisector of a-b: vertical (x = m.x) when the segment is level
// within 1e-13, else y = m.y + slope (x - m.x).
struct Bisector
{
  OdGePoint2d m;
  bool vertical;
  double slope;
  Bisector(const OdGePoint2d& a, const OdGePoint2d& b)
      : m((a.x + b.x) / 2.0, (a.y + b.y) / 2.0), vertical(std::fabs(b.y - a.y) < 1e-13), slope(0.0)
  {
    if (!vertical) slope = -(b.x - a.x) / (b.y - a.y);
  }
};

// Intersection of two bisectors; false when they are parallel.
bool intersect(const Bisector& l1, const Bisector& l2, OdGePoint2d& result)
{
  if (l1.vertical && l2.vertical) return false;
  if (l1.vertical || l2.vertical)
  {
    const Bisector& v = l1.vertical ? l1 : l2;
    const Bisector& o = l1.vertical ? l2 : l1;
    result.set(v.m.x, o.m.y + o.slope * (v.m.x - o.m.x));
    return true;
  }
  if (l1.slope == l2.slope) return false;
  const double x =
      (l2.m.y - l1.m.y + l1.slope * l1.m.x - l2.slope * l2.m.x) / (l1.slope - l2.slope);
  result.set(x, l1.m.y + l1.slope * (x - l1.m.x));
  return true;
}

// Polar angle of p about c in [0, 2pi); a vertical offset (within 1e-10) gives
// pi/2 or 3pi/2 by the sign of the y difference.
double polarAngle(const OdGePoint2d& c, const OdGePoint2d& p)
{
  const double dx = p.x - c.x;
  const double dy = p.y - c.y;
  if (std::fabs(dx) <= 1e-10) return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  double a = std::atan2(dy, dx);
  if (a < 0.0) a += kTwoPi;
  return a;
}

bool isFinite(const OdGePoint2d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

OdShxShapeInterpreter::OdShxShapeInterpreter(const OdArray<OdUInt8>& data, bool includePenUpMoves)
    : m_pData(data.asArrayPtr()),
      m_size(data.size()),
      m_includePenUp(includePenUpMoves),
      m_pBytesRead(&m_ownBytesRead)
{
  m_pending.reserve(10);
}

void OdShxShapeInterpreter::setEmptyExtents()
{
  m_extMin.set(1e50, 1e50);
  m_extMax.set(-1e50, -1e50);
}

OdUInt8 OdShxShapeInterpreter::readByte()
{
  // Once the budget is spent every read answers 0, which ends names, lists and
  // programs, so all levels unwind at once.
  if (*m_pBytesRead >= kMaxBytesPerRequest)
  {
    *m_pBytesRead = kMaxBytesPerRequest + 1;
    return 0;
  }
  if (m_pos >= m_size) throw OdError_InvalidIndex();
  ++*m_pBytesRead;
  return m_pData[m_pos++];
}

OdUInt16 OdShxShapeInterpreter::readWordHighFirst()
{
  const OdUInt16 high = readByte();
  return OdUInt16((high << 8) | readByte());
}

OdResult OdShxShapeInterpreter::drawShape(OdShxFont& font, OdUInt16 code, OdGePoint2d& endPoint,
                                          bool skipVertical)
{
  const OdShxFont::IndexEntry* pEntry = font.findShape(code);
  if (pEntry == nullptr) return eKeyNotFound;
  if (m_depth > 3) return eKeyNotFound;
  ++m_depth;

  m_penDown = true;
  m_pos = pEntry->offset;
  // The name ends at its 0 byte, or at the end of the data.
  while (m_pos < m_size && readByte() != 0)
  {
  }

  OdResult result = eOk;
  int dotCounter = 0;
  OdUInt8 command = readByte();
  if (command != kEnd)
  {
    for (;;)
    {
      result = execute(font, command, dotCounter, skipVertical);
      --dotCounter;
      if (result != eOk) break;
      command = readByte();
      if (command == kEnd) break;
    }
  }
  if (budgetExhausted()) result = eKeyNotFound;

  endPoint = m_current;
  flush();
  --m_depth;
  return result;
}

OdResult OdShxShapeInterpreter::execute(OdShxFont& font, OdUInt8 command, int& dotCounter,
                                        bool skipVertical)
{
  switch (command)
  {
    case kEnd:
      break;
    case kPenDown:
      m_penDown = true;
      dotCounter = 2;
      break;
    case kPenUp:
      m_penDown = false;
      if (dotCounter == 1 && m_extentsOn)
      {
        // Pen down directly followed by pen up: a dot.
        addToExtents(m_current);
        m_hasGeometry = true;
      }
      break;
    case kDivideScale:
    {
      const OdUInt8 divisor = readByte();
      if (budgetExhausted()) return eKeyNotFound;
      // A divisor of 0 would make the scales infinite: the command is ignored.
      if (divisor != 0)
      {
        m_xScale /= divisor;
        m_yScale /= divisor;
      }
      break;
    }
    case kMultiplyScale:
    {
      const OdUInt8 factor = readByte();
      if (budgetExhausted()) return eKeyNotFound;
      // Repeated scaling up must not overflow into infinite coordinates.
      const double x = m_xScale * factor;
      const double y = m_yScale * factor;
      if (std::isfinite(x) && std::isfinite(y))
      {
        m_xScale = x;
        m_yScale = y;
      }
      break;
    }
    case kPushLocation:
      if (m_locations.size() < kMaxLocationDepth) m_locations.append(m_current);
      break;
    case kPopLocation:
      if (!m_locations.isEmpty())
      {
        m_current = m_locations.last();
        m_locations.removeLast();
      }
      break;
    case kSubshape:
      return subshape(font);
    case kDisplacement:
    {
      const OdInt8 dx = readSByte();
      const OdInt8 dy = readSByte();
      if (budgetExhausted()) return eKeyNotFound;
      startSegment(m_current);
      m_current.x += dx * m_xScale;
      m_current.y += dy * m_yScale;
      lineTo(m_current);
      break;
    }
    case kDisplacements:
    {
      startSegment(m_current);
      for (;;)
      {
        const OdInt8 dx = readSByte();
        const OdInt8 dy = readSByte();
        if (budgetExhausted()) return eKeyNotFound;
        if (dx == 0 && dy == 0) break;
        m_current.x += dx * m_xScale;
        m_current.y += dy * m_yScale;
        lineTo(m_current);
      }
      break;
    }
    case kOctantArc:
    {
      const OdUInt8 radius = readByte();
      const OdInt8 octants = readSByte();
      if (budgetExhausted()) return eKeyNotFound;
      octantArc(0, 0, radius, octants);
      break;
    }
    case kFractionalArc:
    {
      const OdUInt8 startOffset = readByte();
      const OdUInt8 endOffset = readByte();
      const OdUInt8 radiusHigh = readByte();
      const OdUInt8 radiusLow = readByte();
      const OdInt8 octants = readSByte();
      if (budgetExhausted()) return eKeyNotFound;
      octantArc(startOffset, endOffset, radiusHigh * 256.0 + radiusLow, octants);
      break;
    }
    case kBulgeArc:
      bulgeArc();
      break;
    case kBulgeArcs:
      while (bulgeArc())
      {
      }
      break;
    case kVerticalOnly:
      if (!(m_props.flags() & OdTextCharProps::kVertical) || skipVertical) skipCommand();
      break;
    default:
    {
      // Vector byte: length in the high nibble, direction in the low one.
      const double length = command >> 4;
      const unsigned direction = command & 0xF;
      startSegment(m_current);
      m_current.x += length * kDirX[direction] * m_xScale;
      m_current.y += length * kDirY[direction] * m_yScale;
      lineTo(m_current);
      break;
    }
  }
  return budgetExhausted() ? eKeyNotFound : eOk;
}

void OdShxShapeInterpreter::skipCommand()
{
  OdUInt8 command = readByte();
  // A vertical-only mark skips the command after it: a chain of them is one
  // loop, not a recursion as deep as the chain.
  while (command == kVerticalOnly) command = readByte();
  switch (command)
  {
    case kDivideScale:
    case kMultiplyScale:
      readByte();
      break;
    case kSubshape:
      if (m_fontFlags & OdFont::kUnicodeFont)
      {
        readByte();
        readByte();
      }
      else if (m_fontFlags & OdFont::kBigFont)
      {
        // The extended form: 0, a two-byte code, origin, width and height.
        if (readByte() == 0)
          for (int i = 0; i < 6; ++i) readByte();
      }
      else
      {
        readByte();
      }
      break;
    case kDisplacement:
    case kOctantArc:
      readByte();
      readByte();
      break;
    case kDisplacements:
      for (;;)
      {
        const OdUInt8 dx = readByte();
        const OdUInt8 dy = readByte();
        if (dx == 0 && dy == 0) break;
      }
      break;
    case kFractionalArc:
      for (int i = 0; i < 5; ++i) readByte();
      break;
    case kBulgeArc:
      for (int i = 0; i < 3; ++i) readByte();
      break;
    case kBulgeArcs:
      for (;;)
      {
        const OdUInt8 dx = readByte();
        const OdUInt8 dy = readByte();
        if (dx == 0 && dy == 0) break;
        readByte();
      }
      break;
    default:
      break;
  }
}

OdResult OdShxShapeInterpreter::subshape(OdShxFont& font)
{
  if (m_fontFlags & OdFont::kBigFont)
  {
    const OdUInt8 shortCode = readByte();
    if (budgetExhausted()) return eKeyNotFound;
    if (shortCode != 0) return runSubshape(font, shortCode, false);

    // Extended form: the subshape is placed at an offset and fitted into a
    // width and height given in units of the font's nominal character size.
    const OdUInt16 code = readWordHighFirst();
    const OdInt8 originX = readSByte();
    const OdInt8 originY = readSByte();
    const OdInt8 width = readSByte();
    const OdInt8 height = readSByte();
    if (budgetExhausted()) return eKeyNotFound;
    const double savedX = m_xScale;
    const double savedY = m_yScale;
    const OdGePoint2d savedPoint = m_current;
    m_current.x += originX;
    m_current.y += originY;
    if (font.widthByte() != 0) m_xScale = double(width) / font.widthByte();
    if (font.heightByte() != 0) m_yScale = double(height) / font.heightByte();
    const OdResult result = runSubshape(font, code, true);
    m_xScale = savedX;
    m_yScale = savedY;
    m_current = savedPoint;
    return result;
  }

  const OdUInt16 code = (m_fontFlags & OdFont::kUnicodeFont) ? readWordHighFirst() : readByte();
  if (budgetExhausted()) return eKeyNotFound;
  return runSubshape(font, code, true);
}

OdResult OdShxShapeInterpreter::runSubshape(OdShxFont& font, OdUInt16 code, bool skipVertical)
{
  const OdUInt32 savedPos = m_pos;
  OdGePoint2d endPoint = m_current;
  OdResult result = drawShape(font, code, endPoint, skipVertical);
  m_pos = savedPos;
  if (result != eOk && (m_fontFlags & OdFont::kBigFont) && !budgetExhausted())
    result = runInCompanion(font, code, skipVertical);
  return result;
}

OdResult OdShxShapeInterpreter::runInCompanion(OdShxFont& font, OdUInt16 code, bool skipVertical)
{
  OdShxFont* pCompanion = dynamic_cast<OdShxFont*>(font.companionFont());
  // A big font as companion could hand the same missing subshape back and
  // forth without end: only plain shape fonts serve as companions.
  if (pCompanion == nullptr || pCompanion->hasFlag(OdFont::kBigFont)) return eKeyNotFound;

  OdShxShapeInterpreter companion(pCompanion->data(), m_includePenUp);
  companion.m_pBytesRead = m_pBytesRead;
  companion.m_props = m_props;
  companion.m_geometryOn = true;
  companion.m_storeGeometry = m_storeGeometry;
  companion.m_pOutput = m_pOutput;
  companion.m_fontFlags = pCompanion->getFlags();
  double above = font.getAbove();
  double companionAbove = pCompanion->getAbove();
  if (std::fabs(above) <= 1e-10) above = 1.0;
  if (std::fabs(companionAbove) <= 1e-10) companionAbove = 1.0;
  const double g = above / companionAbove;
  companion.m_xScale = m_xScale * g;
  companion.m_yScale = m_yScale * g;
  companion.m_current = m_current;

  OdGePoint2d endPoint = m_current;
  const OdResult result = companion.drawShape(*pCompanion, code, endPoint, skipVertical);
  addToExtents(companion.m_extMin);
  addToExtents(companion.m_extMax);
  m_hasGeometry = companion.m_hasGeometry;
  m_current = endPoint;
  return result;
}

void OdShxShapeInterpreter::addToExtents(const OdGePoint2d& point)
{
  if (m_extMin.x <= m_extMax.x && m_extMin.y <= m_extMax.y)
  {
    if (point.x < m_extMin.x) m_extMin.x = point.x;
    if (point.y < m_extMin.y) m_extMin.y = point.y;
    if (point.x > m_extMax.x) m_extMax.x = point.x;
    if (point.y > m_extMax.y) m_extMax.y = point.y;
  }
  else
  {
    m_extMin = point;
    m_extMax = point;
  }
}

void OdShxShapeInterpreter::startSegment(const OdGePoint2d& point)
{
  if (m_extentsOn && drawsNow()) addToExtents(point);
  if (m_geometryOn)
  {
    flush();
    m_pending.append(OdGePoint3d(point.x, point.y, 0.0));
  }
}

void OdShxShapeInterpreter::lineTo(const OdGePoint2d& point)
{
  if (!drawsNow()) return;
  if (m_extentsOn) addToExtents(point);
  if (m_geometryOn) m_pending.append(OdGePoint3d(point.x, point.y, 0.0));
}

void OdShxShapeInterpreter::flush()
{
  const unsigned n = m_pending.size();
  if (n >= 2)
  {
    m_hasGeometry = true;
    if (m_storeGeometry && m_pOutput != nullptr)
    {
      OdGePoint3dArray& points = m_pOutput->contours.points();
      OdArray<int>& counts = m_pOutput->contours.counts();
      const OdGePoint3d* pPending = m_pending.asArrayPtr();
      unsigned first = 0;
      if (!points.isEmpty() && !counts.isEmpty() && points.last().isEqualTo(pPending[0]))
        first = 1;  // continues the last contour
      else
        counts.append(0);
      for (unsigned i = first; i < n; ++i) points.append(pPending[i]);
      counts.last() += int(n - first);
    }
  }
  m_pending.clear();
}

void OdShxShapeInterpreter::arc(const OdGePoint2d& center, double a0, double a1, double radius)
{
  const bool drawing = drawsNow();
  if (m_extentsOn && drawing)
  {
    addToExtents(OdGePoint2d(center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)));
    addToExtents(OdGePoint2d(center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)));
    // The quadrant points the arc passes through.
    if (std::isfinite(a0) && std::isfinite(a1) && a1 - a0 <= 4.0 * kTwoPi)
    {
      const double quarter = kPi / 2.0;
      int quadrants = 0;
      for (double k = std::ceil(a0 / quarter); k * quarter <= a1 && quadrants < 20;
           k += 1.0, ++quadrants)
      {
        const int q = int(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0));
        const double cx = q == 0 ? 1.0 : (q == 2 ? -1.0 : 0.0);
        const double cy = q == 1 ? 1.0 : (q == 3 ? -1.0 : 0.0);
        addToExtents(OdGePoint2d(center.x + radius * cx, center.y + radius * cy));
      }
    }
    m_hasGeometry = true;
  }
  if (!m_geometryOn || !drawing) return;
  flush();
  if (m_storeGeometry && m_pOutput != nullptr)
  {
    if (std::fabs((a1 - a0) - kTwoPi) > 1e-10)
    {
      OdShxGlyph::Arc record;
      record.start.set(center.x + radius * std::cos(a0), center.y + radius * std::sin(a0));
      const double am = a0 + (a1 - a0) / 2.0;
      record.middle.set(center.x + radius * std::cos(am), center.y + radius * std::sin(am));
      record.end.set(center.x + radius * std::cos(a1), center.y + radius * std::sin(a1));
      m_pOutput->arcs.append(record);
    }
    else
    {
      OdShxGlyph::Circle record;
      record.center = center;
      record.radius = radius;
      m_pOutput->circles.append(record);
    }
  }
  m_hasGeometry = true;
}

void OdShxShapeInterpreter::octantArc(unsigned startOffset, unsigned endOffset, double radius,
                                      OdInt8 octants)
{
  const bool clockwise = octants < 0;
  const unsigned o = static_cast<OdUInt8>(octants) & 0x7F;
  const int s = int((o >> 4) & 0xF);
  int n = int(o & 0xF);
  if (n == 0) n = 8;
  if (endOffset != 0) --n;

  const double eighth = kPi / 4.0;
  double a0;
  double a1;
  if (!clockwise)
  {
    int e = s + n;
    if (e >= 8) e -= 8;
    a0 = (s + startOffset / 256.0) * eighth;
    a1 = (e + endOffset / 256.0) * eighth;
  }
  else
  {
    int e = s - n;
    if (e < 0) e += 8;
    a0 = (s - startOffset / 256.0) * eighth;
    a1 = (e - endOffset / 256.0) * eighth;
  }
  const OdGePoint2d center(m_current.x - m_xScale * std::cos(a0) * radius,
                           m_current.y - m_yScale * std::sin(a0) * radius);
  double first = clockwise ? a1 : a0;
  double second = clockwise ? a0 : a1;
  if (first >= second) second += kTwoPi;

  const bool penDown = m_penDown;
  m_penDown = true;
  arc(center, first, second, radius * m_xScale);
  m_penDown = penDown;

  m_current.set(center.x + m_xScale * std::cos(a1) * radius,
                center.y + m_yScale * std::sin(a1) * radius);
  startSegment(m_current);
}

bool OdShxShapeInterpreter::bulgeArc()
{
  const OdInt8 rawX = readSByte();
  const OdInt8 rawY = readSByte();
  if (budgetExhausted()) return false;
  const double dx = rawX * m_xScale;
  const double dy = rawY * m_yScale;
  if (dx == 0.0 && dy == 0.0) return false;
  const OdInt8 bulge = readSByte();
  if (budgetExhausted()) return false;

  const OdGePoint2d s = m_current;
  const OdGePoint2d e(s.x + dx, s.y + dy);
  OdGePoint2d c;
  bool bArc = bulge != 0;
  if (bArc)
  {
    const double chord = std::sqrt(dx * dx + dy * dy);
    const double h = bulge / 254.0 * chord;
    double t;
    if (e.x != s.x)
    {
      t = std::atan((e.y - s.y) / (e.x - s.x));
      if (s.x > e.x) t += kPi;
    }
    else
    {
      t = s.y < e.y ? kPi / 2.0 : -kPi / 2.0;
    }
    const OdGePoint2d apex((s.x + e.x) / 2.0 + h * std::cos(t - kPi / 2.0),
                           (s.y + e.y) / 2.0 + h * std::sin(t - kPi / 2.0));
    // A chord too short for its circle to be found is drawn straight.
    bArc = intersect(Bisector(s, e), Bisector(apex, e), c) && isFinite(c);
  }
  if (!bArc)
  {
    startSegment(m_current);
    m_current = e;
    lineTo(m_current);
    return true;
  }

  const double radius = std::sqrt((s.x - c.x) * (s.x - c.x) + (s.y - c.y) * (s.y - c.y));
  double first = polarAngle(c, s);
  double second = polarAngle(c, e);
  if (bulge < 0)
  {
    const double a = first;
    first = second;
    second = a;
  }
  if (first > second) second += kTwoPi;

  const bool penDown = m_penDown;
  m_penDown = true;
  arc(c, first, second, radius);
  m_penDown = penDown;

  m_current = e;
  startSegment(m_current);
  return true;
}
