// Layer filters: a list of layer names, their check against the layer table and their filing.
#include "OdDbLayerFilter.h"

#include "DbFiledCounts.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilterImpl.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdRxDictionary.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbLayerFilter, OdDbFilter, L"AcDbLayerFilter",
                       &OdDbLayerFilter::pseudoConstructor, 20, 0, 0x8000, L"LAYER_FILTER",
                       L"ObjectDBX Classes", 384)

class OdDbLayerFilterImpl : public OdDbFilterImpl
{
 public:
  OdArray<OdString> m_names;
};

namespace
{
OdDbLayerFilterImpl* filterImpl(const OdDbLayerFilter* pFilter)
{
  return static_cast<OdDbLayerFilterImpl*>(pFilter->impl());
}
}  // namespace

OdRxObjectPtr OdDbLayerFilter::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLayerFilter, OdDbLayerFilterImpl>, kOdRxObjAttach);
}

OdDbLayerFilter::OdDbLayerFilter() : OdDbFilter(new OdDbLayerFilterImpl) {}

OdDbLayerFilter::OdDbLayerFilter(OdDbObjectImpl* pImpl) : OdDbFilter(pImpl) {}

OdDbLayerFilter::~OdDbLayerFilter() = default;

OdRxClass* OdDbLayerFilter::indexClass() const
{
  // The layer index class is found by name until it exists in this library.
  OdRxDictionary* pClasses = odrxClassDictionaryPtr();
  if (!pClasses) return nullptr;
  OdRxObjectPtr pClass = pClasses->getAt(OdString(L"AcDbLayerIndex"));
  return static_cast<OdRxClass*>(pClass.get());
}

bool OdDbLayerFilter::allLayersExist(OdDbDatabase* pDb) const
{
  assertReadEnabled();
  if (!pDb) pDb = database();
  if (!pDb) return false;
  // The layer table answers through the symbol table base until the layer
  // table class exists.
  OdDbObjectPtr pObject =
      OdDbDatabaseImpl::getImpl(pDb)->m_layerTableId.openObjectOrThrow(kOpenForRead);
  OdRxClass* pClass = pObject->getRxClass();
  if (!pClass || !pClass->isDerivedFrom(OdDbSymbolTable::classDesc()))
    throw OdError_NotThatKindOfClass(pClass, OdDbSymbolTable::classDesc());
  const OdDbSymbolTable* pTable = static_cast<const OdDbSymbolTable*>(pObject.get());
  for (const OdString& name : filterImpl(this)->m_names)
  {
    if (!pTable->hasName(name)) return false;
  }
  return true;
}

void OdDbLayerFilter::appendLayerName(const OdString& name)
{
  assertWriteEnabled();
  filterImpl(this)->m_names.append(name);
}

void OdDbLayerFilter::removeLayerName(const OdString& name)
{
  assertWriteEnabled();
  OdArray<OdString>& names = filterImpl(this)->m_names;
  for (unsigned i = 0; i < names.length(); ++i)
  {
    if (names[i] == name)
    {
      names.removeAt(i);
      return;
    }
  }
}

int OdDbLayerFilter::layerNameCount() const
{
  assertReadEnabled();
  return int(filterImpl(this)->m_names.length());
}

OdString OdDbLayerFilter::layerNameAt(int index) const
{
  assertReadEnabled();
  const OdArray<OdString>& names = filterImpl(this)->m_names;
  if (index < 0 || unsigned(index) >= names.length()) throw OdError_InvalidIndex();
  return names[unsigned(index)];
}

OdResult OdDbLayerFilter::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbFilter::readDwgFields(pFiler);
  const OdUInt32 count = oddbReadDwgCount(pFiler);
  OdArray<OdString>& names = filterImpl(this)->m_names;
  names.clear();
  for (OdUInt32 n = 0; n < count; ++n)
  {
    if (names.length() == names.physicalLength()) names.reserve(oddbNextFiledCapacity(n, count));
    names.append(pFiler->readString());
  }
  return eOk;
}

void OdDbLayerFilter::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFilter::writeDwgFields(pFiler);
  const OdArray<OdString>& names = filterImpl(this)->m_names;
  pFiler->writeInt32(OdInt32(names.length()));
  for (const OdString& name : names) pFiler->writeString(name);
}

OdResult OdDbLayerFilter::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbFilter::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbLayerFilter"))) return eOk;
  while (!pFiler->atEndOfSubclass())
  {
    if (pFiler->nextGroupCode() == 8) appendLayerName(pFiler->readString());
  }
  return eOk;
}

void OdDbLayerFilter::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbFilter::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(L"AcDbLayerFilter"));
  for (const OdString& name : filterImpl(this)->m_names) pFiler->writeString(8, name);
}
