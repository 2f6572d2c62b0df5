// Converters of system variables: record and entry names to ids and back, flags, 8-bit values and
// code pages.
#include "DbSysVarConverters.h"

#include <cwchar>

#include "DbColorSysVars.h"
#include "DbDatabaseAccessors.h"
#include "DbHeaderTextForms.h"
#include "DbSysVarOwners.h"
#include "OdCodePageNames.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbObjectId.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
const int kCodeBool = 290;
const int kCodeInt8 = 280;
const int kCodeSoftPointerId = 330;

void setName(OdResBuf* pValue, const OdString& name)
{
  pValue->setRestype(OdResBuf::kRtString);
  pValue->setString(name);
}

void setId(OdResBuf* pValue, const OdDbObjectId& id)
{
  pValue->setRestype(kCodeSoftPointerId);
  pValue->setObjectId(id);
}

// The id a buffer holds, a handle resolved in pDb. Without a database (a
// table the drawing does not have yet) a handle names no record: the null id,
// once the buffer has been found to hold a handle at all.
OdDbObjectId idOf(const OdResBuf* pValue, OdDbDatabase* pDb)
{
  if (pDb) return pValue->getObjectId(pDb);
  try
  {
    return pValue->getObjectId(nullptr);
  }
  catch (const OdError& error)
  {
    if (error.code() != eNoDatabase) throw;
  }
  pValue->getHandle();
  return OdDbObjectId();
}
}  // namespace

void oddbSysVarConvertRecordId(OdDbObjectId tableId, OdResBuf* pValue, OdInt32 direction,
                               const wchar_t* special)
{
  if (direction == 1)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow(kOpenForRead);
    const OdString name = pValue->getString();
    OdDbObjectId id;
    if (!special || name != OdString(special))
    {
      id = pTable->getRecordId(name, false);
      if (id.isNull()) throw OdError(eInvalidInput);
    }
    setId(pValue, id);
    return;
  }
  const OdDbObjectId id = idOf(pValue, tableId.database());
  OdString name;
  if (id.isNull())
  {
    if (special) name = special;
  }
  else if (OdDbObjectPtr pObject = id.openObject(kOpenForRead, true))
  {
    OdRxObjectPtr pRecord;
    pRecord.attach(pObject->queryInterface(OdDbSymbolTableRecord::classDesc()));
    if (!pRecord.isNull()) name = static_cast<OdDbSymbolTableRecord*>(pRecord.get())->name();
  }
  setName(pValue, name);
}

void oddbSysVarConvertEntryId(OdDbObjectId dictionaryId, OdResBuf* pValue, OdInt32 direction,
                              const wchar_t* special)
{
  OdDbDictionaryPtr pDictionary = dictionaryId.openObjectOrThrow(kOpenForRead, true);
  if (direction == 1)
  {
    const OdString name = pValue->getString();
    OdDbObjectId id;
    if (!name.isEmpty())
    {
      id = pDictionary->getAt(name);
      // The special name counts only when no entry bears it: a style really
      // named "Standard" is found as an entry.
      if (id.isNull() && !(special && *special && name == OdString(special)))
        throw OdError(eInvalidInput);
    }
    setId(pValue, id);
    return;
  }
  const OdDbObjectId id = pValue->getObjectId(dictionaryId.database());
  OdString name = pDictionary->nameAt(id);
  if (name.isEmpty() && special) name = special;
  setName(pValue, name);
}

namespace
{
// The record converters' owners: the tables of the database converted in.
void convertOverTable(const OdDbObjectId& tableId, OdResBuf* pValue, OdInt32 direction,
                      const wchar_t* special)
{
  oddbSysVarConvertRecordId(tableId, pValue, direction, special);
}

const wchar_t* viewStyleDefault(OdDbDatabase* pDb)
{
  return pDb->getMEASUREMENT() == 1 ? L"Metric50" : L"Imperial24";
}
}  // namespace

void oddbSysVarConvertBlock(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarBlockTable), pValue, direction, L".");
  if (direction == 1) return;
  // "_ArchTick" shows as "ArchTick"; "__X" and "_" stay as they are.
  const OdString name = pValue->getString();
  if (name.getLength() > 1 && name[0] == L'_' && name[1] != L'_') pValue->setString(name.mid(1));
}

void oddbSysVarConvertTextStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarTextStyleTable), pValue, direction, nullptr);
}

void oddbSysVarConvertLayer(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarLayerTable), pValue, direction, nullptr);
}

void oddbSysVarConvertDimLayer(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarLayerTable), pValue, direction, L".");
}

void oddbSysVarConvertLinetype(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarLinetypeTable), pValue, direction, nullptr);
}

void oddbSysVarConvertDimStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarDimStyleTable), pValue, direction, nullptr);
}

void oddbSysVarConvertUcs(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  convertOverTable(oddbSysVarTableId(pDb, kSysVarUcsTable), pValue, direction, L".");
}

void oddbSysVarConvertMaterial(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarMaterialDictionary), pValue,
                           direction, nullptr);
}

void oddbSysVarConvertVisualStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarVisualStyleDictionary), pValue,
                           direction, nullptr);
}

void oddbSysVarConvertSectionViewStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarSectionViewStyleDictionary), pValue,
                           direction, viewStyleDefault(pDb));
}

void oddbSysVarConvertDetailViewStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarDetailViewStyleDictionary), pValue,
                           direction, viewStyleDefault(pDb));
}

void oddbSysVarConvertMLeaderStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarMLeaderStyleDictionary), pValue,
                           direction, L"Standard");
}

void oddbSysVarConvertTableStyle(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  oddbSysVarConvertEntryId(oddbSysVarDictionaryId(pDb, kSysVarTableStyleDictionary), pValue,
                           direction, L"Standard");
}

void oddbSysVarConvertBool(OdDbDatabase*, OdResBuf* pValue, OdInt32 direction)
{
  if (direction == 1)
  {
    const OdUInt16 value = OdUInt16(pValue->getInt16());
    if (value > 1) throw odMakeInvalidSysvarValueError(OdString(), 0, 1);
    pValue->setRestype(kCodeBool);
    pValue->setBool(value != 0);
    return;
  }
  const bool value = pValue->getBool();
  pValue->setRestype(OdResBuf::kRtShort);
  pValue->setInt16(value ? 1 : 0);
}

void oddbSysVarConvertInt8(OdDbDatabase*, OdResBuf* pValue, OdInt32 direction)
{
  if (direction == 1)
  {
    const OdInt8 value = OdInt8(OdUInt8(pValue->getInt16() & 0xFF));
    pValue->setRestype(kCodeInt8);
    pValue->setInt8(value);
    return;
  }
  const OdInt16 value = OdInt16(pValue->getInt8() & 0xFF);
  pValue->setRestype(OdResBuf::kRtShort);
  pValue->setInt16(value);
}

void oddbSysVarConvertDWGCODEPAGE(OdDbDatabase*, OdResBuf* pValue, OdInt32 direction)
{
  if (direction == 1)
  {
    const int id = odCodePageId(pValue->getString());
    pValue->setRestype(OdResBuf::kRtShort);
    pValue->setInt16(OdInt16(id));
    return;
  }
  // The name is taken before the buffer changes: a bad number leaves it as it was.
  OdString name = odCodePageName(pValue->getInt16());
  name.makeUpper();
  setName(pValue, name);
}

namespace
{
struct ConverterRow
{
  const wchar_t* name;
  OdSysVarConvertFn convertFn;
};

// The converters of the header and dimension variables that have one.
const ConverterRow kConverters[] = {
    {L"DIMDSEP", &oddbSysVarConvertDIMDSEP},
    {L"DIMCLRD", &oddbSysVarConvertColor},
    {L"DIMCLRE", &oddbSysVarConvertColor},
    {L"DIMCLRT", &oddbSysVarConvertColor},
    {L"DIMTFILLCLR", &oddbSysVarConvertColor},
    {L"CECOLOR", &oddbSysVarConvertColor},
    {L"INTERFERECOLOR", &oddbSysVarConvertColor},
    {L"HPCOLOR", &oddbSysVarConvertColor},
    {L"HPBACKGROUNDCOLOR", &oddbSysVarConvertColor},
    {L"DIMALT", &oddbSysVarConvertBool},
    {L"DIMALTTZ", &oddbSysVarConvertInt8},
    {L"DIMALTZ", &oddbSysVarConvertInt8},
    {L"DIMBLK", &oddbSysVarConvertBlock},
    {L"DIMBLK1", &oddbSysVarConvertBlock},
    {L"DIMBLK2", &oddbSysVarConvertBlock},
    {L"DIMLDRBLK", &oddbSysVarConvertBlock},
    {L"DIMLIM", &oddbSysVarConvertBool},
    {L"DIMSAH", &oddbSysVarConvertBool},
    {L"DIMSD1", &oddbSysVarConvertBool},
    {L"DIMSD2", &oddbSysVarConvertBool},
    {L"DIMSE1", &oddbSysVarConvertBool},
    {L"DIMSE2", &oddbSysVarConvertBool},
    {L"DIMSOXD", &oddbSysVarConvertBool},
    {L"DIMTIH", &oddbSysVarConvertBool},
    {L"DIMTIX", &oddbSysVarConvertBool},
    {L"DIMTOFL", &oddbSysVarConvertBool},
    {L"DIMTOH", &oddbSysVarConvertBool},
    {L"DIMTOL", &oddbSysVarConvertBool},
    {L"DIMTOLJ", &oddbSysVarConvertInt8},
    {L"DIMTXSTY", &oddbSysVarConvertTextStyle},
    {L"DIMTZIN", &oddbSysVarConvertInt8},
    {L"DIMUPT", &oddbSysVarConvertBool},
    {L"DIMZIN", &oddbSysVarConvertInt8},
    {L"DIMFXLON", &oddbSysVarConvertBool},
    {L"DIMLTYPE", &oddbSysVarConvertLinetype},
    {L"DIMLTEX1", &oddbSysVarConvertLinetype},
    {L"DIMLTEX2", &oddbSysVarConvertLinetype},
    {L"DIMTXTDIRECTION", &oddbSysVarConvertBool},
    {L"CLAYER", &oddbSysVarConvertLayer},
    {L"CELTYPE", &oddbSysVarConvertLinetype},
    {L"DIMSTYLE", &oddbSysVarConvertDimStyle},
    {L"DIMSHO", &oddbSysVarConvertBool},
    {L"CMLSTYLE", &oddbSysVarConvertMlineStyle},
    {L"LWDISPLAY", &oddbSysVarConvertBool},
    {L"PUCSBASE", &oddbSysVarConvertUcs},
    {L"UCSBASE", &oddbSysVarConvertUcs},
    {L"DWGCODEPAGE", &oddbSysVarConvertDWGCODEPAGE},
    {L"CTABLESTYLE", &oddbSysVarConvertTableStyle},
    {L"CMLEADERSTYLE", &oddbSysVarConvertMLeaderStyle},
    {L"ANNOTATIVEDWG", &oddbSysVarConvertInt8},
    {L"INTERSECTIONDISPLAY", &oddbSysVarConvertBool},
    {L"HIDETEXT", &oddbSysVarConvertBool},
    {L"DRAWORDERCTL", &oddbSysVarConvertInt8},
    {L"SOLIDHIST", &oddbSysVarConvertInt8},
    {L"SHOWHIST", &oddbSysVarConvertInt8},
    {L"LIGHTGLYPHDISPLAY", &oddbSysVarConvertInt8},
    {L"TILEMODELIGHTSYNCH", &oddbSysVarConvertInt8},
    {L"INTERFEREOBJVS", &oddbSysVarConvertVisualStyle},
    {L"INTERFEREVPVS", &oddbSysVarConvertVisualStyle},
    {L"DRAGVS", &oddbSysVarConvertVisualStyle},
    {L"CMATERIAL", &oddbSysVarConvertMaterial},
    {L"REALWORLDSCALE", &oddbSysVarConvertBool},
    {L"CVIEWDETAILSTYLE", &oddbSysVarConvertDetailViewStyle},
    {L"CVIEWSECTIONSTYLE", &oddbSysVarConvertSectionViewStyle},
    {L"DIMLAYER", &oddbSysVarConvertDimLayer},
};
}  // namespace

OdSysVarConvertFn oddbHeaderSysVarConverter(const wchar_t* name)
{
  for (const ConverterRow& row : kConverters)
    if (std::wcscmp(row.name, name) == 0) return row.convertFn;
  return nullptr;
}
