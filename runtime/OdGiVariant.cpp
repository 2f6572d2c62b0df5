// OdGiVariant: typed visual style values, their tables, deep copies and comparison.
#include "OdGiVariant.h"

#include "OdCmEntityColor.h"
#include "OdError.h"
#include "OdError_InvalidVariantType.h"
#include "OdGiVariantColorContainer.h"
#include "OdGiVariantTableContainer.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_CONS_DEFINE_MEMBERS(OdGiVariant, OdRxObject, OdGiVariant)
ODRX_CONS_DEFINE_MEMBERS(OdGiVariantColorContainer, OdRxObject, OdGiVariantColorContainer)
ODRX_CONS_DEFINE_MEMBERS(OdGiVariantTableContainer, OdRxObject, OdGiVariantTableContainer)

int OdGiVariantTableContainer::indexOf(const OdString& key) const
{
  const size_type count = length();
  for (size_type i = 0; i < count; ++i)
  {
    if ((*this)[i].key == key)
      return int(i);
  }
  return -1;
}

namespace
{
typedef OdSmartPtr<OdGiVariantTableContainer> TablePtr;

TablePtr newTable()
{
  // Containers are always made directly, whether or not their classes are registered.
  return OdRxObjectImpl<OdGiVariantTableContainer>::createObject();
}
}  // namespace

OdGiVariant::OdGiVariant() : m_type(kUndefined) {}

OdGiVariant::~OdGiVariant() {}

OdGiVariantPtr OdGiVariant::createObject(bool value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setBool(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(OdInt32 value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setInt(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(double value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setDouble(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(const OdCmEntityColor& value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setColor(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(const OdString& value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setString(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(const OdChar* value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->setString(value);
  return pVariant;
}

OdGiVariantPtr OdGiVariant::createObject(const OdGiVariant& value)
{
  OdGiVariantPtr pVariant = createObject();
  pVariant->set(value);
  return pVariant;
}

// ---- Setters ----

void OdGiVariant::setBool(bool value)
{
  m_type = kBoolean;
  m_value.setBool(value);
}

void OdGiVariant::setInt(OdInt32 value)
{
  m_type = kInt;
  m_value.setInt32(value);
}

void OdGiVariant::setDouble(double value)
{
  m_type = kDouble;
  m_value.setDouble(value);
}

void OdGiVariant::setColor(const OdCmEntityColor& value)
{
  // The colour is copied into the new container before the old one is let go, so a
  // colour read from this very variant survives.
  OdSmartPtr<OdGiVariantColorContainer> pContainer =
      OdRxObjectImpl<OdGiVariantColorContainer>::createObject();
  pContainer->m_color = value;
  m_type = kColor;
  m_value.setRxObjectPtr(OdRxObjectPtr(pContainer.get()));
}

void OdGiVariant::setString(const OdString& value)
{
  m_type = kString;
  m_value.setString(value);
}

void OdGiVariant::setString(const OdChar* value)
{
  setString(OdString(value));
}

// ---- Getters ----

bool OdGiVariant::asBool() const
{
  if (m_type != kBoolean)
    throw OdError_InvalidVariantType();
  return m_value.getBool();
}

OdInt32 OdGiVariant::asInt() const
{
  if (m_type != kInt)
    throw OdError_InvalidVariantType();
  return m_value.getInt32();
}

double OdGiVariant::asDouble() const
{
  if (m_type != kDouble)
    throw OdError_InvalidVariantType();
  return m_value.getDouble();
}

float OdGiVariant::asFloat() const
{
  return float(asDouble());
}

const OdCmEntityColor& OdGiVariant::asColor() const
{
  if (m_type != kColor)
    throw OdError_InvalidVariantType();
  return static_cast<const OdGiVariantColorContainer*>(m_value.getRxObjectPtr().get())->m_color;
}

const OdString& OdGiVariant::asString() const
{
  if (m_type != kString)
    throw OdError_InvalidVariantType();
  return m_value.getString();
}

// ---- Tables ----

namespace
{
OdGiVariantTableContainer* tableOf(const OdVariant& value)
{
  return static_cast<OdGiVariantTableContainer*>(value.getRxObjectPtr().get());
}
}  // namespace

const OdGiVariant* OdGiVariant::findElem(const OdString& key) const
{
  if (m_type != kTable)
    throw OdError_InvalidVariantType();
  const OdGiVariantTableContainer* pTable = tableOf(m_value);
  const int index = pTable->indexOf(key);
  return index < 0 ? nullptr : (*pTable)[OdUInt32(index)].value.get();
}

OdUInt32 OdGiVariant::elemCount() const
{
  if (m_type != kTable)
    throw OdError_InvalidVariantType();
  return tableOf(m_value)->length();
}

const OdGiVariant* OdGiVariant::elemAt(OdInt32 index, OdString& key) const
{
  if (m_type != kTable)
    throw OdError_InvalidVariantType();
  if (index < 0)
    throw OdError_InvalidIndex();
  const OdGiVariantTableContainer* pTable = tableOf(m_value);
  if (OdUInt32(index) >= pTable->length())
    return nullptr;
  const OdGiVariantTableElem& elem = (*pTable)[OdUInt32(index)];
  key = elem.key;
  return elem.value.get();
}

void OdGiVariant::putElem(const OdString& key, const OdGiVariant& value)
{
  // The value may be this variant or lie inside its table, so the copy is taken
  // before anything here changes.
  OdGiVariantPtr pCopy = createObject(value);
  const OdString keyCopy(key);
  if (m_type != kTable)
  {
    TablePtr pTable = newTable();
    m_type = kTable;
    m_value.setRxObjectPtr(OdRxObjectPtr(pTable.get()));
  }
  OdGiVariantTableContainer* pTable = tableOf(m_value);
  const int index = pTable->indexOf(keyCopy);
  if (index >= 0)
  {
    // The element keeps its value object, so pointers handed out earlier stay valid.
    const OdGiVariantTableContainer& table = *pTable;
    table[OdUInt32(index)].value->set(*pCopy);
  }
  else
  {
    OdGiVariantTableElem elem;
    elem.key = keyCopy;
    elem.value = pCopy;
    pTable->append(elem);
  }
}

void OdGiVariant::removeElem(const OdString& key)
{
  if (m_type != kTable)
    throw OdError_InvalidVariantType();
  OdGiVariantTableContainer* pTable = tableOf(m_value);
  const int index = pTable->indexOf(key);
  if (index >= 0)
    pTable->removeAt(OdUInt32(index));
}

bool OdGiVariant::copyElemTo(const OdString& key, OdGiVariant& target) const
{
  const OdGiVariant* pValue = findElem(key);
  if (!pValue)
    return false;
  target.set(*pValue);
  return true;
}

bool OdGiVariant::copyElemAtTo(OdInt32 index, OdString& key, OdGiVariant& target) const
{
  const OdGiVariant* pValue = elemAt(index, key);
  if (!pValue)
    return false;
  target.set(*pValue);
  return true;
}

// ---- Copy and comparison ----

void OdGiVariant::set(const OdGiVariant& source)
{
  if (&source == this)
    return;
  switch (source.m_type)
  {
    case kUndefined:
      m_type = kUndefined;
      m_value.setBool(false);
      break;
    case kBoolean:
      setBool(source.asBool());
      break;
    case kInt:
      setInt(source.asInt());
      break;
    case kDouble:
      setDouble(source.asDouble());
      break;
    case kColor:
      setColor(source.asColor());
      break;
    case kString:
      setString(source.asString());
      break;
    case kTable:
    {
      // The whole copy is built before this variant lets go of its old value, since
      // the source may live inside it. A copy of an empty table is an empty table,
      // so that it compares equal to its source.
      const OdGiVariantTableContainer* pSource = tableOf(source.m_value);
      TablePtr pTable = newTable();
      const OdUInt32 count = pSource->length();
      pTable->reserve(count);
      for (OdUInt32 i = 0; i < count; ++i)
      {
        const OdGiVariantTableElem& from = (*pSource)[i];
        OdGiVariantTableElem elem;
        elem.key = from.key;
        elem.value = createObject(*from.value);
        pTable->append(elem);
      }
      m_type = kTable;
      m_value.setRxObjectPtr(OdRxObjectPtr(pTable.get()));
      break;
    }
  }
}

void OdGiVariant::copyFrom(const OdRxObject* pSource)
{
  if (!pSource)
    throw OdError(eNullObjectPointer);
  // The class test alone would pass two objects of unregistered classes (both null).
  const OdGiVariant* pVariant = dynamic_cast<const OdGiVariant*>(pSource);
  if (!pVariant || pSource->getRxClass() != getRxClass())
    throw OdError(eWrongObjectType);
  set(*pVariant);
}

bool OdGiVariant::isEqual(const OdGiVariant& other) const
{
  if (m_type != other.m_type)
    return false;
  switch (m_type)
  {
    case kUndefined:
      return true;
    case kBoolean:
      return asBool() == other.asBool();
    case kInt:
      return asInt() == other.asInt();
    case kDouble:
      return asDouble() == other.asDouble();
    case kColor:
      return asColor().color() == other.asColor().color();
    case kString:
      return asString() == other.asString();
    case kTable:
    {
      const OdGiVariantTableContainer* pMine = tableOf(m_value);
      const OdGiVariantTableContainer* pOther = tableOf(other.m_value);
      const OdUInt32 count = pMine->length();
      if (count != pOther->length())
        return false;
      for (OdUInt32 i = 0; i < count; ++i)
      {
        const OdGiVariantTableElem& mine = (*pMine)[i];
        const int index = pOther->indexOf(mine.key);
        if (index < 0 || !mine.value->isEqual(*(*pOther)[OdUInt32(index)].value))
          return false;
      }
      return true;
    }
  }
  return false;
}
