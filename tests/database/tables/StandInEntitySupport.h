// A macro for entity classes that stand in, under a registered class name, for
// entities the tests of block records need but do not draw or file.
#ifndef CX_TESTS_STANDINENTITYSUPPORT_H
#define CX_TESTS_STANDINENTITYSUPPORT_H

#include "OdDbEntity.h"
#include "RxDefineMembers.h"

// An entity class `ClassName` registered as `RegName` with nothing of its own.
#define TEST_ENTITY(ClassName, RegName)                                                          \
  class ClassName : public OdDbEntity                                                            \
  {                                                                                              \
   public:                                                                                       \
    ODRX_DECLARE_MEMBERS(ClassName);                                                             \
  };                                                                                             \
  OdRxObjectPtr ClassName::pseudoConstructor()                                                   \
  {                                                                                              \
    return OdRxObjectPtr(new ClassName, kOdRxObjAttach);                                         \
  }                                                                                              \
  ODRX_DEFINE_MEMBERS_EX(ClassName, OdDbEntity, RegName, &ClassName::pseudoConstructor, 0, 0, 0, \
                         L"", L"", 0)

#endif  // CX_TESTS_STANDINENTITYSUPPORT_H
