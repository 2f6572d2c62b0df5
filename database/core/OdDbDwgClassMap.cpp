// The DWG class map: type number to class descriptor and back, by the descriptor's address.
#include "OdDbDwgClassMap.h"

#include "DbSystemServices.h"
#include <cstdint>

#include "OdDwgModule.h"
#include "OdError.h"
#include "OdRxDictionary.h"
#include "OdString.h"

namespace
{
// The descriptor registered under a class name; null when there is none.
// Stands in for the proxy classes' own descriptor accessors, which come with
// the proxy objects: until then a proxy class is known by its name only.
const OdRxClass* proxyObjectClassDesc()
{
  return oddbRegisteredClass(L"AcDbProxyObject");
}

const OdRxClass* proxyEntityClassDesc()
{
  return oddbRegisteredClass(L"AcDbProxyEntity");
}
}  // namespace

OdRxModule* OdDbDwgClassMap::Entry::module() const
{
  return g_dwgModule;
}

int OdDbDwgClassMap::positionOf(const OdRxClass* pClass) const
{
  if (!pClass) return -1;
  // Constant time: the distance from the first entry in whole entries.
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(static_cast<const OdRxClass*>(&m_entries[0]));
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(pClass);
  if (address < first) return -1;
  const std::uintptr_t distance = address - first;
  if (distance % sizeof(Entry) != 0) return -1;
  const std::uintptr_t position = distance / sizeof(Entry);
  return position < kEntryCount ? int(position) : -1;
}

OdUInt16 OdDbDwgClassMap::dwgType(const OdRxClass* pClass) const
{
  const int position = positionOf(pClass);
  if (position >= 0) return OdUInt16(position);
  if (!pClass) return 0;
  if (pClass == proxyObjectClassDesc()) return kProxyObjectType;
  if (pClass == proxyEntityClassDesc()) return kProxyEntityType;
  return 0;
}

OdDbDwgClassMap::Entry* OdDbDwgClassMap::classAt(OdUInt16 type)
{
  if (type > kLastFixedType) throw OdError(eInvalidInput);
  return &m_entries[type];
}

const OdDbDwgClassMap::Entry* OdDbDwgClassMap::classAt(OdUInt16 type) const
{
  if (type > kLastFixedType) throw OdError(eInvalidInput);
  return &m_entries[type];
}

bool OdDbDwgClassMap::contains(const OdRxClass* pClass) const
{
  return positionOf(pClass) >= 0;
}
