// The class list of a drawing database: removals that keep every class at its number.
#include "OdRxClassesDictionaryImpl.h"

#include "OdError.h"

// The item array releases the classes from the last position to the first, so
// a class description may rely on those listed before it.
OdRxClassesDictionaryImpl::~OdRxClassesDictionaryImpl() = default;

// Removals never put a position on the free list: a freed position would go to
// the next class added and renumber it in the file. They lock like every other
// operation so that a reader on another thread never sees a half-done removal.

OdRxObjectPtr OdRxClassesDictionaryImpl::remove(const OdString& key)
{
  Lock lock(this);
  OdUInt32 position;
  if (!find(key, position))
    return OdRxObjectPtr();
  const OdUInt32 id = m_sortedItems[position];
  if (id >= m_items.length())
    throw OdError_InvalidIndex();
  OdRxObjectPtr result = m_items[id].getVal();
  m_sortedItems.removeAt(position);
  vacate(id);
  return result;
}

OdRxObjectPtr OdRxClassesDictionaryImpl::remove(OdUInt32 id)
{
  Lock lock(this);
  if (id >= m_items.length())
    throw OdError_InvalidIndex();
  // Copy the name: the item may go away below.
  const OdString key = m_items[id].getKey();
  OdUInt32 position;
  if (!find(key, position))
    return OdRxObjectPtr();
  // Several positions can carry one name (a class moved to a new number, or
  // removed and listed again); only the index entry naming `id` itself goes.
  // Taking the first of the name instead would unlist a live class.
  const std::less<OdString> less;
  for (; position < m_sortedItems.length(); ++position)
  {
    const OdUInt32 named = m_sortedItems[position];
    if (named >= m_items.length() || less(key, m_items[named].getKey()))
      break;
    if (named == id)
    {
      m_sortedItems.removeAt(position);
      break;
    }
  }
  OdRxObjectPtr result = m_items[id].getVal();
  vacate(id);
  return result;
}

void OdRxClassesDictionaryImpl::vacate(OdUInt32 id)
{
  if (id + 1 == m_items.length())
    m_items.removeLast();
  else
    m_items[id].setVal(nullptr);
}
