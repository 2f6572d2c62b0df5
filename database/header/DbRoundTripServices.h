// What the header round trip asks of subsystems that are not part of the
// database yet: each is the one place to connect when its owner arrives.
#ifndef OD_DBROUNDTRIPSERVICES_H
#define OD_DBROUNDTRIPSERVICES_H

#include <cmath>
#include <type_traits>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbObjectId.h"
#include "OdArray.h"
#include "OdDbDatabase.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResult.h"
#include "OdRxClass.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbHostAppServices;
class OdRxClass;

// The database's host services (OdDbDatabase::appServices), null when it has
// none.
OdDbHostAppServices* roundTripHostServices(const OdDbDatabase* pDb);

// The host's SAVEROUNDTRIP setting; true (the host services' default) when
// the database has no host services.
bool roundTripSaveEnabled(const OdDbDatabase* pDb);

// A warning of a result code to the host services; dropped without them.
void roundTripWarning(const OdDbDatabase* pDb, OdResult code);
void roundTripWarning(const OdDbDatabase* pDb, const OdString& message);

// The id of the named objects dictionary's entry `key` ("ACAD_TABLESTYLE",
// "ACAD_COLOR", ...): a key the database has a getter of goes through it
// (getTableStyleDictionaryId and its sisters, which cache the id and with
// create make the missing dictionary); for another key, with create a
// missing entry becomes a new, empty dictionary (OdError eNotInitializedYet
// when the dictionary class is not registered). Without create a missing
// entry is the null id.
OdDbObjectId roundTripDictionaryId(OdDbDatabase* pDb, const wchar_t* key, bool create);

// The name of the database's current model-space annotation scale, false when
// the database holds none.
bool roundTripAnnoScaleName(OdDbDatabase* pDb, OdString& name);
// Makes the annotation scale of that name the current one; an empty name or a
// name the scale collection does not hold changes nothing.
void roundTripSetAnnoScale(OdDbDatabase* pDb, const OdString& name);

// The prior (last used) text height of the text style record id names; false
// when it does not open as a text style record.
bool roundTripTextStylePriorSize(const OdDbObjectId& textStyleId, double& size);

// Adds the class named (a registered run-time class) to the database's class
// list unless an entry of that name is there; a class that is not registered
// is passed over (OdDbDatabase::addClass, which never moves a listed class).
void roundTripAddToClassList(OdDbDatabase* pDb, const wchar_t* className);

// ---- Layouts, viewports, block records and wipeouts are not part of the
// ---- database yet; each of these does nothing until its owner arrives.

// Makes the layout dictionary consistent with the block records.
void roundTripRepairLayouts(OdDbDatabase* pDb);
// Brings the viewport entity header table up to date for an older DWG save.
void roundTripUpdateViewportEntityHeaders(OdDbDatabase* pDb);
// The block record of a layout object; null for an object that is no layout.
OdDbObjectId roundTripLayoutBlockId(const OdDbObjectId& layoutId);
// Flags (stub flag 0x10) the external-reference blocks of dependent records
// whose names are longer than 31 bytes in the drawing code page, listing
// each flagged block once.
void roundTripFlagXrefBlocksWithLongNames(OdDbDatabase* pDb, OdDbObjectIdArray& flagged);
// Runs the entity upgrades the block records leave out in multithreaded loads.
void roundTripUpgradeBlockEntities(OdDbDatabase* pDb, int saveType, int sourceVersion);
// Writes the data-storage records the downgrades queued, as xrecords.
void roundTripDecomposeDataStorage(OdDbDatabase* pDb);
// Gives the wipeout variables object the frame flag of WIPEOUTFRAME (made
// when the flag is off and the object is missing).
void roundTripSetWipeoutFrame(OdDbDatabase* pDb, OdInt16 wipeoutFrame);

// The refusal of a real or a point that is not finite, as the setters
// refuse them: OdError_InvalidSysvarValue naming the variable.
template <class V>
void roundTripCheckFinite(const wchar_t*, const V&)
{
}
inline void roundTripCheckFinite(const wchar_t* name, double value)
{
  if (!std::isfinite(value)) throw odMakeInvalidSysvarValueError(name);
}
inline void roundTripCheckFinite(const wchar_t* name, const OdGePoint2d& value)
{
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) throw odMakeInvalidSysvarValueError(name);
}
inline void roundTripCheckFinite(const wchar_t* name, const OdGePoint3d& value)
{
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z))
    throw odMakeInvalidSysvarValueError(name);
}

// Stores a header value the round trip gives back to the header through the
// variable's typed setter (OdDbDatabase::set<NAME>), so that a value from a
// file passes the same check as any other: a refused value throws
// OdError_InvalidSysvarValue and the header keeps its value; a taken one is
// recorded for undo and announced like every change. Reals and points that
// are not finite are refused before the setter is asked.
template <class P, class V>
void storeHeaderVarForRoundTrip(OdDbDatabase* pDb, const wchar_t* name, void (OdDbDatabase::*setter)(P),
                                const V& value)
{
  roundTripCheckFinite(name, value);
  (pDb->*setter)(static_cast<typename std::decay<P>::type>(value));
}

// The object as a T, null when it is null or of another class (the
// unchecked form of the cast: another kind of object is no error).
template <class T, class P>
OdSmartPtr<T> roundTripCast(const P& pObject)
{
  const OdRxClass* pClass = T::classDesc();
  if (pObject.isNull() || !pClass) return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pObject->queryInterface(pClass)), kOdRxObjAttach);
}

// Raises an object's transaction nesting for the life of the guard.
class RoundTripNestingGuard
{
 public:
  explicit RoundTripNestingGuard(OdDbDatabase* pDb);
  ~RoundTripNestingGuard();
  RoundTripNestingGuard(const RoundTripNestingGuard&) = delete;
  RoundTripNestingGuard& operator=(const RoundTripNestingGuard&) = delete;

 private:
  OdDbDatabase* m_pDb;
};

#endif  // OD_DBROUNDTRIPSERVICES_H
