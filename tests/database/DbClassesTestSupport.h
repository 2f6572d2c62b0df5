// Class lists that many database tests register.
#ifndef CX_TESTS_DBCLASSESTESTSUPPORT_H
#define CX_TESTS_DBCLASSESTESTSUPPORT_H

#include "../runtime/RuntimeTestSupport.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbObject.h"
#include "OdDbObjectReactor.h"
#include "OdRxIterator.h"

// The drawable, object and database classes, in that order.
inline ScopedClasses& addObjectCoreClasses(ScopedClasses& classes)
{
  return classes.add<OdGiDrawable>().add<OdDbObject>().add<OdDbDatabase>();
}

// The object core classes, then the object reactor, the iterator and the
// dictionary classes, in that order.
inline ScopedClasses& addDictionaryClasses(ScopedClasses& classes)
{
  return addObjectCoreClasses(classes)
      .add<OdDbObjectReactor>()
      .add<OdRxIterator>()
      .add<OdDbDictionary>()
      .add<OdDbDictionaryIterator>();
}

#endif  // CX_TESTS_DBCLASSESTESTSUPPORT_H
