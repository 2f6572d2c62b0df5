// The setter callbacks of the header and dimension variables, found by variable name.
#ifndef OD_DBSYSVARSETTERS_H
#define OD_DBSYSVARSETTERS_H

#include <type_traits>

#include "OdSysVarInfo.h"

class OdDbDatabase;

// The callback that sets the variable (name in capitals) through the
// database's typed setter; null when the variable has none here or the
// database has no typed setter for it. Each callback does nothing for a null
// database, reads the buffer with the accessor of the variable's family
// (OdError_InvalidResBuf, or OdError eInvalidGroupCode for the point, on a
// buffer of another kind) and passes every error of the setter on. DIMADEC's
// callback refuses values outside -1 to 8 and stores the current DIMDEC for -1.
OdSysVarSetFn oddbHeaderSysVarSetter(const wchar_t* name);

// Calls a typed setter of the database through its virtual slot with the
// value converted to the setter's parameter type (a 16-bit value widens with
// its sign to a 32-bit parameter, a number becomes an enumerated value).
template <class Database, class Result, class Arg, class Value>
void oddbCallSetter(Database* pDb, Result (Database::*setter)(Arg), const Value& value)
{
  (pDb->*setter)(static_cast<std::decay_t<Arg>>(value));
}

// Declares the trait CxHasSetter<NAME><D>: whether D has one setter set<NAME>.
#define CX_DECLARE_HAS_SETTER(NAME)                                                  \
  template <class D, class = void>                                                   \
  struct CxHasSetter##NAME : std::false_type                                         \
  {                                                                                  \
  };                                                                                 \
  template <class D>                                                                 \
  struct CxHasSetter##NAME<D, std::void_t<decltype(&D::set##NAME)>> : std::true_type \
  {                                                                                  \
  };

// Calls DB->set<NAME>(VALUE) when the database has that setter (its trait
// declared with CX_DECLARE_HAS_SETTER); otherwise throws OdError
// eNotImplementedYet, as a variable without its setter does.
#define CX_CALL_SETTER(NAME, DB, VALUE)                      \
  [&](auto* pTarget)                                         \
  {                                                          \
    using Target = std::remove_pointer_t<decltype(pTarget)>; \
    if constexpr (CxHasSetter##NAME<Target>::value)          \
      oddbCallSetter(pTarget, &Target::set##NAME, VALUE);    \
    else                                                     \
      throw OdError(eNotImplementedYet);                     \
  }(DB)

#endif  // OD_DBSYSVARSETTERS_H
