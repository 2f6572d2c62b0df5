// The class list of a database: placing and adding classes by class number.
#include <climits>

#include "OdDbDatabase.h"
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
