// The dimension-variable round-trip dictionary "ACAD_2007HEADERVARS_RT": six
// dimension variables that DWG files up to AC1021 may keep outside their header.
#include <cmath>

#include "DbDictionaryVarEntries.h"
#include "DbRoundTripServices.h"
#include "OdBinaryData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kDimVarRoundTripName[] = L"ACAD_2007HEADERVARS_RT";

OdUInt32 readLittleEndian32(const OdBinaryData& bytes, unsigned offset)
{
  return OdUInt32(bytes[offset]) | OdUInt32(bytes[offset + 1]) << 8 | OdUInt32(bytes[offset + 2]) << 16 |
         OdUInt32(bytes[offset + 3]) << 24;
}

void appendLittleEndian32(OdBinaryData& bytes, OdUInt32 value)
{
  for (int i = 0; i < 4; ++i) bytes.append(OdUInt8(value >> (8 * i)));
}

// The six values go into the dimension variables as they are: the dimension
// variable setters (OdDbDatabase::setDIMFXL and its sisters, with undo
// records and notifications) take over here once they exist. Reals that are
// not finite are refused.
double checkedReal(const wchar_t* name, double value)
{
  if (!std::isfinite(value)) throw odMakeInvalidSysvarValueError(name);
  return value;
}

// The first item of the xrecord stored under key, when it has the code.
OdResBufPtr firstItem(OdDbDictionary* pDict, const wchar_t* key, int code)
{
  OdDbXrecordPtr pRecord = roundTripCast<OdDbXrecord>(pDict->openAt(key, kOpenForWrite));
  if (pRecord.isNull()) return OdResBufPtr();
  OdResBufPtr pItem;
  try
  {
    pItem = pRecord->resBufChain();
  }
  catch (const OdError&)
  {
    return OdResBufPtr();  // undecodable data: nothing to read
  }
  if (pItem.isNull() || pItem->restype() != code) return OdResBufPtr();
  return pItem;
}
}  // namespace

void OdDbDatabase::loadDimVarRoundTrip()
{
  OdDbDictionaryPtr pNod = impl()->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
  OdDbDictionaryPtr pDict = pNod->openAt(kDimVarRoundTripName, kOpenForWrite);  // another class throws
  if (pDict.isNull()) return;
  OdDimensionInfo& dims = *impl();

  // Each value is applied on its own: one that cannot be read or is refused
  // is reported and the header keeps its value.
  auto apply = [&](const wchar_t* key, int code, auto&& store)
  {
    OdResBufPtr pItem = firstItem(pDict, key, code);
    if (!pItem.isNull()) oddbApplyHeaderVarFromFile(this, key, [&] { store(pItem.get()); });
  };
  apply(L"DIMFXL", 40, [&](const OdResBuf* p) { dims.setDimfxl(checkedReal(L"DIMFXL", p->getDouble())); });
  apply(L"DIMFXLON", 290, [&](const OdResBuf* p) { dims.setDimfxlon(p->getBool()); });
  apply(L"DIMARCSYM", 70,
        [&](const OdResBuf* p) { dims.setDimarcsym(p->getInt16()); });
  apply(L"DIMJOGANG", 40,
        [&](const OdResBuf* p)
        {
          // The range of the DIMJOGANG setter: 5 to 90 degrees.
          const double value = p->getDouble();
          if (!(value >= 0.08726646249971648 && value <= 1.5707963268948966))
            throw odMakeInvalidSysvarValueError(L"dimjogang");
          dims.setDimjogang(value);
        });
  apply(L"DIMTFILL", 70,
        [&](const OdResBuf* p) { dims.setDimtfill(p->getInt16()); });
  apply(L"DIMTFILLCLR", 1004,
        [&](const OdResBuf* p)
        {
          // A chunk too short for the colour word is a refused value, not the
          // end of the read.
          const OdBinaryData bytes = p->getBinaryChunk();
          if (bytes.size() < 12) throw OdError(eEndOfFile);
          OdCmColor color;
          color.setColor(readLittleEndian32(bytes, 8));
          dims.setDimtfillclr(color);
        });
  pDict.release();
  pNod->remove(kDimVarRoundTripName);
}

void OdDbDatabase::saveDimVarRoundTrip()
{
  OdDbDictionaryPtr pNod = impl()->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
  OdDbDictionaryPtr pDict;
  auto add = [&](const wchar_t* key, OdResBuf* pItem)
  {
    if (pDict.isNull())
    {
      pDict = OdDbDictionary::createObject();
      pNod->setAt(kDimVarRoundTripName, pDict);
    }
    OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
    pDict->setAt(key, pRecord);
    pRecord->setResBufChain(pItem);
  };
  const OdDimensionInfo& dims = *impl();
  if (dims.dimfxlon())
  {
    OdResBufPtr p = OdResBuf::newResBuf(40);
    p->setDouble(dims.dimfxl());
    add(L"DIMFXL", p);
    p = OdResBuf::newResBuf(290);
    p->setBool(true);
    add(L"DIMFXLON", p);
  }
  if (dims.dimarcsym() != 0)
  {
    OdResBufPtr p = OdResBuf::newResBuf(70);
    p->setInt16(dims.dimarcsym());
    add(L"DIMARCSYM", p);
  }
  if (dims.dimjogang() != 0.7853981633974483)
  {
    OdResBufPtr p = OdResBuf::newResBuf(40);
    p->setDouble(dims.dimjogang());
    add(L"DIMJOGANG", p);
  }
  if (dims.dimtfillclr().colorMethod() != OdCmEntityColor::kByBlock || dims.dimtfill() != 0)
  {
    OdResBufPtr p = OdResBuf::newResBuf(70);
    p->setInt16(dims.dimtfill());
    add(L"DIMTFILL", p);
    OdBinaryData bytes;
    appendLittleEndian32(bytes, 24);
    appendLittleEndian32(bytes, 1);
    appendLittleEndian32(bytes, dims.dimtfillclr().color());
    for (int i = 0; i < 3; ++i) appendLittleEndian32(bytes, 0);
    p = OdResBuf::newResBuf(1004);
    p->setBinaryChunk(bytes);
    add(L"DIMTFILLCLR", p);
  }
}
