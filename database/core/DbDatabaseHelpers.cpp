// Small routines of the drawing database: state queries, the header
// section's entry points on the record, unit conversion and rounding.
#include <cmath>

#include "DbHeaderDwg.h"
#include "DbNumeric.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdRxDictionaryIterator.h"

OdResult OdDbDatabaseImpl::readHeaderDwg(OdDbDwgFiler* pFiler, OdString texts[3])
{
  return oddbReadHeaderDwg(pFiler, *this, *this, texts);
}

void OdDbDatabaseImpl::readHeaderTrailer(OdDbDwgFiler* pFiler)
{
  oddbReadHeaderTrailer(pFiler);
}

void OdDbDatabaseImpl::writeHeaderTrailer(OdDbDwgFiler* pFiler) const
{
  oddbWriteHeaderTrailer(pFiler);
}

void OdDbDatabaseImpl::setFileController(OdDbFilerController* pController)
{
  if (m_pFileController.get() != pController) m_pFileController = pController;
}

bool OdDbDatabase::isMultiThreaded() const
{
  return impl()->m_multiThreadedMode != 0;
}

OdDbHandle OdDbDatabase::handseed() const
{
  return impl()->handleSeedForSave();
}

bool OdDbDatabase::isLoading() const
{
  return impl()->isLoading();
}

OdAuditInfo* OdDbDatabase::currentAuditInfo() const
{
  return impl()->m_pCurrentAuditInfo;
}

OdStubBTree& OdDbDatabase::handleMapOf() const
{
  return impl()->m_stubs;
}

OdString OdDbDatabase::savedByApplication() const
{
  const OdDbDatabaseImpl* pImpl = impl();
  OdString text;
  if (pImpl->m_appMajorVersion != 0)
    text.format(L"%ls %d.%d.%d.%d", L"Vantrel\u00AE", int(pImpl->m_appMajorVersion),
                int(pImpl->m_appMinorVersion), int(pImpl->m_appBuildVersion),
                int(pImpl->m_appRevisionVersion));
  else if (pImpl->m_databaseFlags & OdDbDatabaseImpl::kSavedByAutoCAD)
    text = L"AutoCAD";
  return text;
}

OdRxDictionaryIteratorPtr OdDbDatabase::newClassesIterator() const
{
  return impl()->m_classDict.newIterator(OdRx::kDictCollated);
}

namespace
{
// Metres per unit of the INSUNITS codes 1 to 20.
const double kMetresPerUnit[20] = {
    0.0254,         // 1 inch
    0.3048,         // 2 foot
    1609.344,       // 3 mile
    0.001,          // 4 millimetre
    0.01,           // 5 centimetre
    1.0,            // 6 metre
    1000.0,         // 7 kilometre
    2.54e-8,        // 8 microinch
    2.54e-5,        // 9 mil
    0.9144,         // 10 yard
    1e-10,          // 11 angstrom
    1e-9,           // 12 nanometre
    1e-6,           // 13 micron
    0.1,            // 14 decimetre
    10.0,           // 15 decametre
    100.0,          // 16 hectometre
    1e9,            // 17 gigametre
    1.49598e11,     // 18 astronomical unit
    9.4605284e15,   // 19 light year
    3.08568025e16,  // 20 parsec
};
}  // namespace

double oddbUnitsConversionFactor(OdInt32 fromUnits, OdInt32 toUnits)
{
  if (fromUnits < 1 || fromUnits > 20 || toUnits < 1 || toUnits > 20) return 1.0;
  return kMetresPerUnit[fromUnits - 1] / kMetresPerUnit[toUnits - 1];
}

OdInt64 odRoundToLong(double value)
{
  // A rounded value at or beyond +-2^63 (exact as a double) has no 64-bit
  // form and answers the nearest end of the range; NaN, which neither
  // comparison admits, answers 0 instead of an undefined conversion.
  const double kLimit = 9223372036854775808.0;
  const double rounded = value >= 0.0 ? value + 0.5 : value - 0.5;
  if (rounded >= kLimit) return OdInt64(0x7FFFFFFFFFFFFFFFLL);
  if (rounded <= -kLimit) return OdInt64(-0x7FFFFFFFFFFFFFFFLL - 1);
  if (std::isnan(rounded)) return 0;
  return OdInt64(rounded);
}
