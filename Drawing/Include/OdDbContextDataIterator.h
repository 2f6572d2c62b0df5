// OdDbContextDataIterator: a walk over the context data of one collection.
#ifndef OD_ODDBCONTEXTDATAITERATOR_H
#define OD_ODDBCONTEXTDATAITERATOR_H

#include "OdDbContextDataSubManager.h"

// Over a sub-manager that may be null (then done at once). Adding or removing
// entries during a walk is not supported.
class OdDbContextDataIterator
{
 public:
  explicit OdDbContextDataIterator(OdDbContextDataSubManager* pSubManager);

  OdDbObjectContextDataPtr contextData() const;
  bool done() const;
  // One step unless at the end; whether still not at the end.
  bool next();

 private:
  OdDbContextDataSubManager::Entry* m_pCurrent = nullptr;
  OdDbContextDataSubManager::Entry* m_pEnd = nullptr;
};

#endif  // OD_ODDBCONTEXTDATAITERATOR_H
