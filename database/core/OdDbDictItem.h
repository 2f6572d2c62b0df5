// OdDbDictItem: one entry of a database dictionary, a name and an object id.
#ifndef OD_ODDBDICTITEM_H
#define OD_ODDBDICTITEM_H

#include "OdDbObjectId.h"
#include "OdString.h"

// A vacated entry (removed, its slot kept so that positions stay stable) has an
// empty key and the null id.
class OdDbDictItem
{
public:
  OdDbDictItem() = default;
  OdDbDictItem(const OdString& key, const OdDbObjectId& value) : m_key(key), m_value(value) {}

  const OdString& getKey() const { return m_key; }
  void setKey(const OdString& key) { m_key = key; }
  const OdDbObjectId& getVal() const { return m_value; }
  void setVal(const OdDbObjectId& value) { m_value = value; }

  void vacate()
  {
    m_key.empty();
    m_value.setNull();
  }
  bool isVacated() const { return m_key.isEmpty() && m_value.isNull(); }

  OdString m_key;
  OdDbObjectId m_value;
};

#endif  // OD_ODDBDICTITEM_H
