// OdDbDictionaryWithDefaultImpl: a dictionary's entries plus the id of its default entry.
#ifndef OD_ODDBDICTIONARYWITHDEFAULTIMPL_H
#define OD_ODDBDICTIONARYWITHDEFAULTIMPL_H

#include "OdDbDictionaryImpl.h"

class OdDbDictionaryWithDefault;

class OdDbDictionaryWithDefaultImpl : public OdDbDictionaryImpl
{
 public:
  // Asks to be saved at least at the class's version.
  OdDbDictionaryWithDefaultImpl() { setFlag(kClassVersionFloor); }

  static OdDbDictionaryWithDefaultImpl* getImpl(const OdDbDictionaryWithDefault* pDict);

  OdDbObjectId m_defaultId;
};

#endif  // OD_ODDBDICTIONARYWITHDEFAULTIMPL_H
