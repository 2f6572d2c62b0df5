// Run-time class members of the dictionary and iterator interfaces.
#include "OdRxDictionary.h"

#include "OdMutex.h"
#include "OdRxDictionaryImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDictionaryIterator, OdRxIterator)
ODRX_USER_CONS_DEFINE_MEMBERS(OdRxDictionary, OdRxObject)

// Dictionaries made through the class compare with case and lock only while
// more than one thread runs.
OdRxObjectPtr OdRxDictionary::pseudoConstructor()
{
  OdRxDictionary* pDict = new OdRxObjectImpl<OdRxDictionaryImpl<std::less<OdString>, OdMutexAux> >;
  return OdRxObjectPtr(pDict, kOdRxObjAttach);
}

void OdRxDictionary::reserve(OdUInt32)
{
}
