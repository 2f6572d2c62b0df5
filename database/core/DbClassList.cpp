// The class list of a database: placing and adding classes by class number.
#include <climits>

#include "DbBuiltInClasses.h"
#include "DbSystemServices.h"
#include "OdDbDatabase.h"
#include "OdDbObjectImpl.h"
#include "OdProxyStuff.h"
#include "OdDbDwgClassMap.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"
#include "OdMutex.h"
#include "OdRxClass.h"

namespace
{
const unsigned kFirstClassNumber = 500;
// Class numbers are 16-bit in DWG files.
const unsigned kLastClassNumber = 0xFFFF;

typedef OdRxClassesDictionaryImpl::ItemArray ClassItems;

// What the class list keeps for a class that is not listed yet. The class
// description that carries a class's file data (names, application, flags)
// comes with the proxy objects; until then the list keeps the class itself.
OdRxObjectPtr classListEntryFor(OdRxClass* pClass)
{
  return OdRxObjectPtr(pClass);
}

// The key a position gets from its class: the class's name, or the position's
// own key when it holds no class.
OdString keyOf(const OdRxDictionaryItemImpl& item)
{
  const OdRxClass* pClass = dynamic_cast<const OdRxClass*>(item.getVal().get());
  return pClass ? pClass->name() : item.getKey();
}

// Moves the class listed at index position `position` to a new last
// position; the old position keeps its key and class but leaves the index.
void moveToNewPosition(OdRxClassesDictionaryImpl& list, OdUInt32 position)
{
  ClassItems& items = list.items();
  const OdUInt32 id = list.sortedItems()[position];
  if (id >= items.length()) throw OdError_InvalidIndex();
  const OdRxDictionaryItemImpl moved(keyOf(items[id]), items[id].getVal().get());
  const OdUInt32 newId = items.length();
  items.append(moved);
  list.sortedItems()[position] = newId;
}

// Whether the class has a fixed DWG type: one of the map's entries, or,
// without a database module object to hold the map, a class named like a row
// of the built-in class table.
bool hasFixedDwgType(const OdRxClass* pClass)
{
  if (const OdDbDwgClassMap* pMap = oddbDwgClassMap()) return pMap->contains(pClass);
  const OdString name = pClass->name();
  const OdDbBuiltInClassRow* pRows = oddbBuiltInClassRows();
  for (int i = 0; i < kOdDbBuiltInClassCount; ++i)
  {
    if (name == pRows[i].className) return true;
  }
  return false;
}

bool isProxyClass(const OdRxClass* pClass)
{
  const OdString name = pClass->name();
  return name == L"AcDbProxyObject" || name == L"AcDbProxyEntity";
}

// The class a proxy stands for, null while its data has named none.
OdRxClass* classAProxyStandsFor(OdDbObject* pObject)
{
  OdProxyStuff* pStuff = OdDbObjectImpl::getImpl(pObject)->proxyStuff();
  return pStuff ? pStuff->m_pClass.get() : nullptr;
}

void requireClass(const OdRxClass* pClass)
{
  if (!pClass) throw OdError(eNullObjectPointer);
}
}  // namespace

void OdDbDatabase::setClassAt(unsigned classNumber, OdRxClass* pClass)
{
  requireClass(pClass);
  if (classNumber < kFirstClassNumber || classNumber > kLastClassNumber) throw OdError(eInvalidInput);
  OdRxClassesDictionaryImpl& list = impl()->m_classDict;
  OdMutexAutoLock<OdMutex> guard(list);
  ClassItems& items = list.items();
  const OdUInt32 slots = items.length();
  if (classNumber > slots + kFirstClassNumber)
  {
    if (items.isEmpty()) throw OdError_InvalidIndex();
    // Copies of the last position, not reached by name, keep the numbers in
    // between taken.
    const OdRxDictionaryItemImpl last(keyOf(items.last()), items.last().getVal().get());
    const OdUInt32 missing = classNumber - slots - kFirstClassNumber;
    items.reserve(slots + missing + 1);
    for (OdUInt32 i = 0; i < missing; ++i) items.append(last);
  }
  const OdString name = pClass->name();
  OdUInt32 position;
  if (list.find(name, position))
    moveToNewPosition(list, position);
  else
    list.putAt(name, pClass);
}

void OdDbDatabase::addClass(OdRxClass* pClass, bool bMove)
{
  requireClass(pClass);
  OdRxClassesDictionaryImpl& list = impl()->m_classDict;
  OdMutexAutoLock<OdMutex> guard(list);
  const OdString name = pClass->name();
  OdUInt32 position;
  if (list.find(name, position))
  {
    if (bMove) moveToNewPosition(list, position);
    return;
  }
  list.putAt(name, classListEntryFor(pClass).get());
}

void OdDbDatabase::addObjectClass(OdDbObject* pObject)
{
  if (!pObject) return;
  OdRxClass* pClass = pObject->getRxClass();
  if (!pClass || hasFixedDwgType(pClass)) return;
  if (isProxyClass(pClass))
  {
    // A proxy made before its data is read names no class yet: it lists
    // its class when it is filed.
    pClass = classAProxyStandsFor(pObject);
    if (!pClass) return;
  }
  OdRxClassesDictionaryImpl& list = impl()->m_classDict;
  const OdString name = pClass->name();
  {
    OdMutexAutoLock<OdMutex> guard(list);
    OdUInt32 position;
    if (list.find(name, position)) return;
  }
  // The drawing's file record has no class-list change flag yet to set here.
  list.putAt(name, classListEntryFor(pClass).get());
}
