// The record behind a dictionary variable.
#ifndef OD_ODDBDICTIONARYVARIMPL_H
#define OD_ODDBDICTIONARYVARIMPL_H

#include "OdDbObjectImpl.h"
#include "OdString.h"

class OdDbDictionaryVar;

class OdDbDictionaryVarImpl : public OdDbObjectImpl
{
 public:
  static OdDbDictionaryVarImpl* getImpl(const OdDbDictionaryVar* pObj);

  // The version of the value's layout; filed as one byte.
  OdInt16 m_schemaNumber = 0;
  OdString m_value;
};

#endif  // OD_ODDBDICTIONARYVARIMPL_H
