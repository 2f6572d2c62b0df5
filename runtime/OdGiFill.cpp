// Fills and hatch patterns: equality, copying and the byte form.
#include "Gi/OdGiFill.h"

#include <cmath>
#include <cstring>

#include "Gi/OdGiHatchPattern.h"
#include "OdError.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdGiFill, OdRxObject, OdGiFill)
ODRX_CONS_DEFINE_MEMBERS(OdGiHatchPattern, OdGiFill, OdGiHatchPattern)

namespace
{
const OdUInt8 kFillVersion = 0;
const OdUInt8 kHatchPatternVersion = 1;
const double kTolerance = 1e-10;

// Equal within the tolerance; written so that a NaN on either side is unequal.
bool sameValue(double a, double b)
{
  return std::fabs(a - b) <= kTolerance;
}

// The object seen as the class, a new reference; null when it is not one.
template <class T>
OdSmartPtr<T> queryAs(const OdRxObject* pObject)
{
  OdSmartPtr<T> pResult;
  const OdRxClass* pClass = T::classDesc();
  if (pObject && pClass)
  {
    if (OdRxObject* pAnswer = pObject->queryInterface(pClass))
      pResult.attach(static_cast<T*>(pAnswer));
  }
  return pResult;
}

// The byte form is little-endian, as is the host.
static_assert(sizeof(double) == 8, "the byte form holds 8-byte doubles");

void putByte(OdUInt8Array& bytes, OdUInt8 value)
{
  bytes.append(value);
}

void putUInt32(OdUInt8Array& bytes, OdUInt32 value)
{
  for (int i = 0; i < 4; ++i) bytes.append(OdUInt8(value >> (8 * i)));
}

void putDouble(OdUInt8Array& bytes, double value)
{
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes.append(OdUInt8(bits >> (8 * i)));
}

OdUInt32 getUInt32(const OdUInt8*& pBytes)
{
  OdUInt32 value = 0;
  for (int i = 0; i < 4; ++i) value |= OdUInt32(pBytes[i]) << (8 * i);
  pBytes += 4;
  return value;
}

double getDouble(const OdUInt8*& pBytes)
{
  OdUInt64 bits = 0;
  for (int i = 0; i < 8; ++i) bits |= OdUInt64(pBytes[i]) << (8 * i);
  pBytes += 8;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
}  // namespace

//----------------------------------------------------------------------------
// OdGiFill

bool OdGiFill::isEqual(const OdGiFill* pOther) const
{
  return pOther && pOther->getRxClass() == getRxClass() &&
         sameValue(m_deviation, pOther->m_deviation);
}

bool OdGiFill::isNotEqual(const OdGiFill* pOther) const
{
  return !pOther || pOther->getRxClass() != getRxClass() ||
         !sameValue(m_deviation, pOther->m_deviation);
}

void OdGiFill::saveTo(OdUInt8Array& bytes) const
{
  putByte(bytes, kFillVersion);
  putDouble(bytes, m_deviation);
}

void OdGiFill::loadFrom(const OdUInt8* pBytes)
{
  loadFillPart(pBytes);
}

const OdUInt8* OdGiFill::loadFillPart(const OdUInt8* pBytes)
{
  if (!pBytes) throw OdError(eInvalidInput);
  if (*pBytes++ != kFillVersion) throw OdError(eInvalidInput);
  m_deviation = getDouble(pBytes);
  return pBytes;
}

void OdGiFill::copyFrom(const OdRxObject* pSource)
{
  OdGiFillPtr pFill = queryAs<OdGiFill>(pSource);
  if (pFill.isNull()) throw OdError(eNotApplicable);
  m_deviation = pFill->m_deviation;
}

//----------------------------------------------------------------------------
// OdGiHatchPattern

bool OdGiHatchPattern::isEqual(const OdGiFill* pOther) const
{
  if (!OdGiFill::isEqual(pOther)) return false;
  // Same run-time class as this one; the C++ type is checked as well so that
  // an unregistered class (null descriptors on both sides) cannot mislead.
  const OdGiHatchPattern* pPattern = dynamic_cast<const OdGiHatchPattern*>(pOther);
  if (!pPattern) return false;
  if (m_bDeviceScaled != pPattern->m_bDeviceScaled) return false;
  const OdHatchPattern& mine = m_patternLines;
  const OdHatchPattern& theirs = pPattern->m_patternLines;
  if (mine.size() != theirs.size()) return false;
  for (OdUInt32 i = 0; i < mine.size(); ++i)
  {
    const OdHatchPatternLine& a = mine[i];
    const OdHatchPatternLine& b = theirs[i];
    if (!sameValue(a.m_dLineAngle, b.m_dLineAngle) || !sameValue(a.m_basePoint.x, b.m_basePoint.x) ||
        !sameValue(a.m_basePoint.y, b.m_basePoint.y) ||
        !sameValue(a.m_patternOffset.x, b.m_patternOffset.x) ||
        !sameValue(a.m_patternOffset.y, b.m_patternOffset.y) ||
        a.m_dashes.size() != b.m_dashes.size())
      return false;
    for (OdUInt32 j = 0; j < a.m_dashes.size(); ++j)
    {
      if (!sameValue(a.m_dashes[j], b.m_dashes[j])) return false;
    }
  }
  return true;
}

bool OdGiHatchPattern::isNotEqual(const OdGiFill* pOther) const
{
  return !isEqual(pOther);
}

void OdGiHatchPattern::saveTo(OdUInt8Array& bytes) const
{
  putByte(bytes, kHatchPatternVersion);
  putUInt32(bytes, m_bDeviceScaled ? 1 : 0);
  putUInt32(bytes, m_patternLines.size());
  for (const OdHatchPatternLine& line : m_patternLines)
  {
    putDouble(bytes, line.m_dLineAngle);
    putDouble(bytes, line.m_basePoint.x);
    putDouble(bytes, line.m_basePoint.y);
    putDouble(bytes, line.m_patternOffset.x);
    putDouble(bytes, line.m_patternOffset.y);
    putUInt32(bytes, line.m_dashes.size());
    for (double dash : line.m_dashes) putDouble(bytes, dash);
  }
  OdGiFill::saveTo(bytes);
}

void OdGiHatchPattern::loadFrom(const OdUInt8* pBytes)
{
  if (!pBytes) throw OdError(eInvalidInput);
  if (*pBytes++ != kHatchPatternVersion) throw OdError(eInvalidInput);
  m_bDeviceScaled = getUInt32(pBytes) == 1;
  const OdUInt32 nLines = getUInt32(pBytes);
  m_patternLines.resize(nLines);
  for (OdUInt32 i = 0; i < nLines; ++i)
  {
    OdHatchPatternLine& line = m_patternLines[i];
    line.m_dLineAngle = getDouble(pBytes);
    line.m_basePoint.x = getDouble(pBytes);
    line.m_basePoint.y = getDouble(pBytes);
    line.m_patternOffset.x = getDouble(pBytes);
    line.m_patternOffset.y = getDouble(pBytes);
    const OdUInt32 nDashes = getUInt32(pBytes);
    line.m_dashes.resize(nDashes);
    for (OdUInt32 j = 0; j < nDashes; ++j) line.m_dashes[j] = getDouble(pBytes);
  }
  loadFillPart(pBytes);
}

void OdGiHatchPattern::copyFrom(const OdRxObject* pSource)
{
  OdGiHatchPatternPtr pPattern = queryAs<OdGiHatchPattern>(pSource);
  if (pPattern.isNull()) throw OdError(eNotApplicable);
  OdGiFillPtr pFill = queryAs<OdGiFill>(pSource);
  if (pFill.isNull()) throw OdError(eNotApplicable);
  m_bDeviceScaled = pPattern->m_bDeviceScaled;
  m_patternLines = pPattern->m_patternLines;
  OdGiFill::copyFrom(pFill.get());
}
