// Dimension style records: the checked getters and setters of the dimension
// variables, arrows by name, the variables kept in extended data, erasing,
// the change mark and the audit.
#include "OdDbDimStyleTableRecord.h"

#include <cmath>
#include <cwctype>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbDimStyleServices.h"
#include "DbDimVarList.h"
#include "DbDimVarSetterTable.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, 69)

namespace
{
OdDbDimStyleTableRecordImpl* dimImpl(const OdDbDimStyleTableRecord* pRecord)
{
  return OdDbDimStyleTableRecordImpl::getImpl(pRecord);
}

// The variable's name as errors and reports give it: "dimadec" -> "Dimadec".
OdString capitalised(const wchar_t* lowerName)
{
  OdString name(lowerName);
  if (!name.isEmpty()) name.setAt(0, OdChar(std::towupper(name.getAt(0))));
  return name;
}

// The record's checks are the header's, except where a record differs:
// colours take any value, and an id is checked against the tables of the
// record's database, else of the id's own database.
struct RecordIdCheck
{
  OdDbObjectId (OdDbDatabase::*table)() const;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdDbObjectId& value) const
  {
    if (value.isNull()) return;
    if (!pDb) pDb = value.database();
    if (!pDb) throw odMakeInvalidSysvarValueError(OdString(name));
    OdDbObjectPtr pTable = (pDb->*table)().openObjectOrThrow(kOpenForRead);
    if (!oddbIsKindOf(pTable, OdDbSymbolTable::classDesc()))
      throw OdError_NotThatKindOfClass(pTable->getRxClass(), OdDbSymbolTable::classDesc());
    if (!static_cast<OdDbSymbolTable*>(pTable.get())->hasId(value))
      throw odMakeInvalidSysvarValueError(OdString(name));
  }
};

template <class Check>
const Check& recordCheck(const Check& check)
{
  return check;
}
OdDbHeaderSetter::NoCheck recordCheck(const OdDbDimSetter::ColorIndexInRange&)
{
  return OdDbHeaderSetter::NoCheck();
}
RecordIdCheck recordCheck(const OdDbDimSetter::RecordOf& check)
{
  return RecordIdCheck{check.table};
}

// The setter steps: the check (not while undo replays), the write check with
// its undo record, the value, the change mark.
template <class Kind, class Field, class Check>
void setVariable(OdDbDimStyleTableRecord* pRecord, const OdString& name,
                 Field OdDimensionInfo::*pField, typename Kind::Param value, const Check& check)
{
  OdDbDimStyleTableRecordImpl* pImpl = dimImpl(pRecord);
  if (!pRecord->isUndoing()) recordCheck(check)(pImpl->m_pDatabase, name.c_str(), value);
  pRecord->assertWriteEnabled();
  Kind::store(static_cast<OdDimensionInfo&>(*pImpl).*pField, value);
  pImpl->markChanged();
}

// The dimension fields are protected members of OdDimensionInfo; this names them.
struct DimFields : OdDimensionInfo
{
#define CX_DIM_FIELD(NAME, field, Field, Type) using OdDimensionInfo::m_##field;
  CX_DIMENSION_VARIABLES(CX_DIM_FIELD)
#undef CX_DIM_FIELD
};

// Extended-data variables: application, marker, value when absent.
const wchar_t kDimjagApp[] = L"ACAD_DSTYLE_DIMJAG";
const wchar_t kDimtalnApp[] = L"ACAD_DSTYLE_DIMTALN";
const wchar_t kDimbreakApp[] = L"ACAD_DSTYLE_DIMBREAK";
const OdInt16 kDimjagMarker = 388;
const OdInt16 kDimtalnMarker = 392;
const OdInt16 kDimbreakMarker = 391;

// The value item of the marker in the record's xdata of the application;
// null when there is none.
OdResBufPtr xdataValue(const OdDbDimStyleTableRecord* pRecord, const wchar_t* app, OdInt16 marker)
{
  OdResBufPtr pChain = pRecord->xData(OdString(app));
  if (pChain.isNull()) return OdResBufPtr();
  return oddbFindXDataMarker(pChain->next().get(), marker);
}

void setXDataValue(OdDbDimStyleTableRecord* pRecord, const wchar_t* app, OdInt16 marker,
                   const OdResBufPtr& pValue)
{
  pRecord->assertWriteEnabled();
  OdResBufPtr pChain = pRecord->xData(OdString(app));
  if (pChain.isNull())
  {
    if (OdDbDatabase* pDb = dimImpl(pRecord)->m_pDatabase) pDb->registerAppName(OdString(app));
    pChain = OdResBuf::newResBuf(kXdAppName);
    pChain->setString(OdString(app));
  }
  OdResBufPtr pOld = oddbFindXDataMarker(pChain->next().get(), marker);
  if (!pOld.isNull())
  {
    // The value item is overwritten in place, whatever a damaged chain held.
    pOld->setRestype(pValue->restype());
    if (pValue->restype() == kXdReal)
      pOld->setDouble(pValue->getDouble());
    else
      pOld->setInt16(pValue->getInt16());
  }
  else
  {
    OdResBufPtr pMarker = OdResBuf::newResBuf(kXdInt16);
    pMarker->setInt16(marker);
    OdResBuf::last(pChain.get())->setNext(pMarker.get());
    pMarker->setNext(pValue.get());
  }
  pRecord->setXData(pChain);
}

OdResBufPtr realItem(double value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(kXdReal);
  pItem->setDouble(value);
  return pItem;
}
}  // namespace

OdResBufPtr oddbFindXDataMarker(OdResBuf* pFirst, OdInt16 marker)
{
  // Marker and value come in pairs; a marker without a value is no answer.
  for (OdResBuf* pItem = pFirst; pItem;)
  {
    OdResBufPtr pValue = pItem->next();
    if (pValue.isNull()) break;
    if (pItem->restype() == kXdInt16 && pItem->getInt16() == marker) return pValue;
    pItem = pValue->next().get();
  }
  return OdResBufPtr();
}

// The record --------------------------------------------------------------------------

OdRxObjectPtr OdDbDimStyleTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbDimStyleTableRecord, OdDbDimStyleTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbDimStyleTableRecord::OdDbDimStyleTableRecord()
    : OdDbSymbolTableRecord(new OdDbDimStyleTableRecordImpl)
{
}
OdDbDimStyleTableRecord::OdDbDimStyleTableRecord(OdDbObjectImpl* pImpl)
    : OdDbSymbolTableRecord(pImpl)
{
}
OdDbDimStyleTableRecord::~OdDbDimStyleTableRecord() = default;

#define CX_DEFINE_DIM_GETTER(NAME, field, Field, Type) \
  Type OdDbDimStyleTableRecord::field() const          \
  {                                                    \
    assertReadEnabled();                               \
    return dimImpl(this)->field();                     \
  }
CX_DIMENSION_VARIABLES(CX_DEFINE_DIM_GETTER)
#undef CX_DEFINE_DIM_GETTER

using namespace OdDbDimSetter;

namespace
{
// The setter's name from the variable's: "dimadec" -> setDimadec.
#define CX_DIM_SETTER_BODY(NAME, field, Kind, Param, CODE, CHECK)           \
  void set_##field(OdDbDimStyleTableRecord* pRecord, Param value)           \
  {                                                                         \
    static const OdString kName = capitalised(L## #field);                  \
    setVariable<Kind>(pRecord, kName, &DimFields::m_##field, value, CHECK); \
  }
CX_DIM_SETTERS(CX_DIM_SETTER_BODY)
#undef CX_DIM_SETTER_BODY
}  // namespace

namespace
{
// The parameter type of a setter of a value type.
template <class T>
struct ParamOf
{
  typedef T type;
};
template <>
struct ParamOf<OdString>
{
  typedef const OdString& type;
};
template <>
struct ParamOf<OdCmColor>
{
  typedef const OdCmColor& type;
};
}  // namespace

#define CX_DEFINE_DIM_SETTER(NAME, field, Field, Type)                \
  void OdDbDimStyleTableRecord::set##Field(ParamOf<Type>::type value) \
  {                                                                   \
    set_##field(this, value);                                         \
  }
CX_DIMENSION_VARIABLES(CX_DEFINE_DIM_SETTER)
#undef CX_DEFINE_DIM_SETTER

// Arrows by name --------------------------------------------------------------------------

namespace
{
void setArrowByName(OdDbDimStyleTableRecord* pRecord, OdDbObjectId OdDimensionInfo::*pField,
                    const OdString& arrowName)
{
  pRecord->assertWriteEnabled();
  OdDbDimStyleTableRecordImpl* pImpl = dimImpl(pRecord);
  pImpl->markChanged();
  static_cast<OdDimensionInfo&>(*pImpl).*pField =
      oddbGetOrCreateArrowBlock(arrowName, pImpl->m_pDatabase);
}
}  // namespace

void OdDbDimStyleTableRecord::setDimblk(const OdString& arrowName)
{
  setArrowByName(this, &DimFields::m_dimblk, arrowName);
}
void OdDbDimStyleTableRecord::setDimblk1(const OdString& arrowName)
{
  setArrowByName(this, &DimFields::m_dimblk1, arrowName);
}
void OdDbDimStyleTableRecord::setDimblk2(const OdString& arrowName)
{
  setArrowByName(this, &DimFields::m_dimblk2, arrowName);
}
void OdDbDimStyleTableRecord::setDimldrblk(const OdString& arrowName)
{
  setArrowByName(this, &DimFields::m_dimldrblk, arrowName);
}

OdDbObjectId OdDbDimStyleTableRecord::arrowId(int arrowNumber) const
{
  assertReadEnabled();
  const OdDbDimStyleTableRecordImpl* pImpl = dimImpl(this);
  if (pImpl->dimsah())
  {
    if (arrowNumber == 0 && !pImpl->dimblk1().isNull()) return pImpl->dimblk1();
    if (arrowNumber == 1 && !pImpl->dimblk2().isNull()) return pImpl->dimblk2();
  }
  return pImpl->dimblk();
}

// Extended-data variables -------------------------------------------------------------

double OdDbDimStyleTableRecord::dimjag() const
{
  assertReadEnabled();
  OdResBufPtr pValue = xdataValue(this, kDimjagApp, kDimjagMarker);
  if (pValue.isNull() || pValue->restype() != kXdReal) return 1.5;
  const double value = pValue->getDouble();
  // A stored zero (or nothing usable) reads as the default.
  if (!std::isfinite(value) || std::fabs(value) <= 1e-10) return 1.5;
  return value;
}

void OdDbDimStyleTableRecord::setDimjag(double value)
{
  setXDataValue(this, kDimjagApp, kDimjagMarker, realItem(value));
}

bool OdDbDimStyleTableRecord::dimtaln() const
{
  assertReadEnabled();
  OdResBufPtr pValue = xdataValue(this, kDimtalnApp, kDimtalnMarker);
  if (pValue.isNull() || pValue->restype() != kXdInt16) return false;
  return pValue->getInt16() != 0;
}

void OdDbDimStyleTableRecord::setDimtaln(bool value)
{
  OdResBufPtr pItem = OdResBuf::newResBuf(kXdInt16);
  pItem->setInt16(value ? 1 : 0);
  setXDataValue(this, kDimtalnApp, kDimtalnMarker, pItem);
}

double OdDbDimStyleTableRecord::dimbreak() const
{
  assertReadEnabled();
  OdResBufPtr pValue = xdataValue(this, kDimbreakApp, kDimbreakMarker);
  if (!pValue.isNull() && pValue->restype() == kXdReal && std::isfinite(pValue->getDouble()))
    return pValue->getDouble();
  const OdDbDatabase* pDb = dimImpl(this)->m_pDatabase;
  return pDb && pDb->getMEASUREMENT() != 0 ? 3.75 : 0.125;
}

void OdDbDimStyleTableRecord::setDimbreak(double value)
{
  setXDataValue(this, kDimbreakApp, kDimbreakMarker, realItem(value));
}

// Erasing -------------------------------------------------------------------------------

OdResult OdDbDimStyleTableRecord::subErase(bool erasing)
{
  if (erasing)
  {
    const OdDbDatabase* pDb = dimImpl(this)->m_pDatabase;
    if (pDb && pDb->getDIMSTYLE() == objectId()) return eObjectCantBeErased;
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

// The change mark -------------------------------------------------------------------------

void OdDbDimStyleTableRecordImpl::setModifiedNotified(bool bSet)
{
  OdDbSymbolTableRecordImpl::setModifiedNotified(bSet);
  if (!bSet) m_changed = false;
}

bool oddbDimStyleWasChanged(const OdDbObject* pObject)
{
  if (!pObject || !oddbIsKindOf(pObject, OdDbDimStyleTableRecord::classDesc())) return false;
  return dimImpl(static_cast<const OdDbDimStyleTableRecord*>(pObject))->m_changed;
}

bool oddbDimStyleWasChangedChecked(const OdDbObject* pObject)
{
  if (pObject) pObject->assertReadEnabled();
  return oddbDimStyleWasChanged(pObject);
}

OdDbObjectId OdDbDimStyleTableRecordImpl::idOfHandle(const OdDbHandle& handle) const
{
  if (handle.isNull() || !m_pDatabase) return OdDbObjectId();
  return m_pDatabase->idFromHandle(handle);
}

bool OdDbDimStyleTableRecordImpl::isAnnotative(const OdDbObject* pObject) const
{
  return oddbHasAnnotativeXData(pObject);
}

// Audit -------------------------------------------------------------------------------------

void OdDbDimStyleTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  OdDbObjectPtr pRecord = m_id.openObjectOrThrow(kOpenForRead);
  // The per-variable checks of the dimension variables belong to the
  // dimension variable audit, which this library does not have yet.
  if (m_dimlfac == 0.0)
  {
    pAuditInfo->printError(pRecord.get(), odResultMessage(eMsgText2, L"Dimlfac"),
                           odResultMessage(eMsgNotPositive), odResultMessage(eMsgSetToReal, 1.0));
    pAuditInfo->errorsFound(1);
    if (pAuditInfo->fixErrors())
    {
      pAuditInfo->errorsFixed(1);
      pRecord->upgradeOpen();
      pRecord->assertWriteEnabled();
      m_dimlfac = 1.0;
    }
  }
}
