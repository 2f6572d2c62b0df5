// Dictionary variables: the value text, its typed conversions and DWG filing,
// and finding or making a drawing's variable by name.
#include "OdDbDictionaryVar.h"

#include <climits>
#include <cmath>
#include <cwchar>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVarImpl.h"
#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdNumberText.h"
#include "OdObjectWithImpl.h"
#include "OdRxClass.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbDictionaryVar, OdDbObject, L"AcDbDictionaryVar",
                       &OdDbDictionaryVar::pseudoConstructor, 20, 0, 0, L"DICTIONARYVAR",
                       L"ObjectDBX Classes", 384)

namespace
{
const wchar_t kVariableDictionaryName[] = L"AcDbVariableDictionary";

// The named objects dictionary's id as the database record keeps it.
OdDbObjectId namedObjectsDictionaryId(const OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId;
}

OdString realText(double value)
{
  return odFormatDouble(value, 'f', 6, 0);
}

bool outOfRange(double value)
{
  return std::fabs(value) >= 1e100;
}

// Reads `count` reals from the start of `text`, each followed by one separator
// character, into coords. False at the first coordinate without a number.
bool readReals(const OdString& text, double* coords, int count)
{
  const wchar_t* p = text.c_str();
  for (int i = 0; i < count; ++i)
  {
    wchar_t* end = nullptr;
    coords[i] = odStrToDouble(p, &end);
    if (end == p) return false;
    p = end;
    // The separator; the text may end right after the last number.
    if (*p) ++p;
  }
  return true;
}
}  // namespace

OdDbDictionaryVarImpl* OdDbDictionaryVarImpl::getImpl(const OdDbDictionaryVar* pObj)
{
  return static_cast<OdDbDictionaryVarImpl*>(pObj->impl());
}

OdRxObjectPtr OdDbDictionaryVar::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDictionaryVar, OdDbDictionaryVarImpl>,
                       kOdRxObjAttach);
}

OdDbDictionaryVar::OdDbDictionaryVar() : OdDbObject(new OdDbDictionaryVarImpl) {}

OdDbDictionaryVar::OdDbDictionaryVar(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbDictionaryVar::~OdDbDictionaryVar() = default;

OdInt16 OdDbDictionaryVar::schemaNumber() const
{
  assertReadEnabled();
  return OdDbDictionaryVarImpl::getImpl(this)->m_schemaNumber;
}

void OdDbDictionaryVar::setSchemaNumber(OdInt16 schemaNumber)
{
  assertWriteEnabled();
  OdDbDictionaryVarImpl::getImpl(this)->m_schemaNumber = schemaNumber;
}

OdString OdDbDictionaryVar::valueText() const
{
  assertReadEnabled();
  return OdDbDictionaryVarImpl::getImpl(this)->m_value;
}

void OdDbDictionaryVar::setValueText(const OdString& value)
{
  assertWriteEnabled();
  OdDbDictionaryVarImpl::getImpl(this)->m_value = value;
}

void OdDbDictionaryVar::setValueInt(int value)
{
  OdString text;
  text.format(L"%d", value);
  setValueText(text);
}

void OdDbDictionaryVar::setValueBool(bool value)
{
  setValueText(value ? L"1" : L"0");
}

// A refused real names the variable by its entry in the variable dictionary.
// Where that entry cannot be found the name is left empty: the error is still
// the refused-value error and the value stays as it was.
static void throwOutOfRange(const OdDbDictionaryVar* pVar)
{
  OdDbDatabase* pDb = pVar->objectId().database();
  if (!pDb) throw OdError(eInvalidInput);
  OdDbDictionaryPtr pNod = namedObjectsDictionaryId(pDb).openObjectOrThrow(kOpenForRead);
  OdString name;
  OdDbObjectPtr pObj = pNod->openAt(kVariableDictionaryName, kOpenForRead);
  if (!pObj.isNull())
  {
    OdDbDictionaryPtr pVars = pObj;
    name = pVars->nameAt(pVar->objectId());
  }
  throw odMakeInvalidSysvarValueError(name);
}

void OdDbDictionaryVar::setValueDouble(double value)
{
  if (outOfRange(value)) throwOutOfRange(this);
  setValueText(realText(value));
}

void OdDbDictionaryVar::setValuePoint2d(const OdGePoint2d& value)
{
  if (outOfRange(value.x) || outOfRange(value.y)) throwOutOfRange(this);
  setValueText(realText(value.x) + L";" + realText(value.y));
}

void OdDbDictionaryVar::setValuePoint3d(const OdGePoint3d& value)
{
  if (outOfRange(value.x) || outOfRange(value.y) || outOfRange(value.z)) throwOutOfRange(this);
  setValueText(realText(value.x) + L";" + realText(value.y) + L";" + realText(value.z));
}

bool OdDbDictionaryVar::readIntValue(int& value) const
{
  const OdString text = valueText();
  if (text.isEmpty()) return false;
  // Beyond the int range the answer is the nearest end, as where long is 32-bit.
  const long number = std::wcstol(text.c_str(), nullptr, 10);
  value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : int(number);
  return true;
}

bool OdDbDictionaryVar::readBoolValue(bool& value) const
{
  int number = 0;
  const bool read = readIntValue(number);
  value = number != 0;
  return read;
}

bool OdDbDictionaryVar::readDoubleValue(double& value) const
{
  const OdString text = valueText();
  if (text.isEmpty()) return false;
  value = text.toDouble();
  return true;
}

bool OdDbDictionaryVar::readPoint2dValue(OdGePoint2d& value) const
{
  double coords[2] = {value.x, value.y};
  const bool read = readReals(valueText(), coords, 2);
  value.set(coords[0], coords[1]);
  return read;
}

bool OdDbDictionaryVar::readPoint3dValue(OdGePoint3d& value) const
{
  double coords[3] = {value.x, value.y, value.z};
  const bool read = readReals(valueText(), coords, 3);
  value.set(coords[0], coords[1], coords[2]);
  return read;
}

OdResult OdDbDictionaryVar::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdDbDictionaryVarImpl* pImpl = OdDbDictionaryVarImpl::getImpl(this);
  pImpl->m_schemaNumber = pFiler->readUInt8();
  pImpl->m_value = pFiler->readString();
  return eOk;
}

void OdDbDictionaryVar::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbDictionaryVarImpl* pImpl = OdDbDictionaryVarImpl::getImpl(this);
  pFiler->writeUInt8(OdUInt8(pImpl->m_schemaNumber & 0xFF));
  pFiler->writeString(pImpl->m_value);
}

OdDbDictionaryVarPtr oddbGetDictionaryVar(OdDbDatabase* pDb, const OdString& name, int openMode)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  OdDbDictionaryPtr pNod = namedObjectsDictionaryId(pDb).openObjectOrThrow(kOpenForRead);
  OdDbDictionaryPtr pVars = pNod->openAt(kVariableDictionaryName, kOpenForRead);

  if (!pVars.isNull())
  {
    OdDbDictionaryVarPtr pVar = pVars->openAt(name, openMode);
    if (!pVar.isNull() || openMode != kOpenForWrite) return pVar;
  }
  else
  {
    if (openMode != kOpenForWrite) return OdDbDictionaryVarPtr();
    pVars = OdDbDictionary::pseudoConstructor();
    pNod->upgradeOpen();
    pNod->setAt(kVariableDictionaryName, pVars);
  }

  OdRxClass* pClass = OdDbDictionaryVar::classDesc();
  if (!pClass) throw OdError(eNotInitializedYet);
  OdDbDictionaryVarPtr pVar = pClass->create();
  pVars->upgradeOpen();
  pVars->setAt(name, pVar);
  return pVar;
}
