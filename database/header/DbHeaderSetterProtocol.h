// The protocol every typed setter of a header or dimension variable follows:
// check, compare, notify, record the old value for undo, store, notify.
#ifndef OD_DBHEADERSETTERPROTOCOL_H
#define OD_DBHEADERSETTERPROTOCOL_H

#include <optional>

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDwgFiler.h"
#include "OdDbObjectId.h"
#include "OdDbUndoFilerImpl.h"
#include "OdRxEventImpl.h"
#include "OdString.h"
#include "RxSystemRegistry.h"

namespace OdDbHeaderSetter
{
typedef void (OdDbDatabaseReactor::*Notification)(const OdDbDatabase*);

// What a setter knows of its variable: the name its notifications and errors
// carry (upper case for a header variable, lower case for a dimension
// variable), its undo code and its own pair of reactor notifications.
struct Variable
{
  const wchar_t* name;
  OdInt16 undoCode;
  Notification willChange;
  Notification changed;
  // The name as the reactors hear it, made once; null to make it per change.
  const OdString* announced;
};

// The value kinds. Each says how a new value compares with the stored field
// (same), how the old value goes into an undo record (write) and comes back
// (read), and how it is stored. Fields may be kept wider or narrower than the
// parameter (a bool as a byte, a transparency as its word).
struct Bool
{
  typedef bool Param;
  template <class F> static bool same(const F& field, bool value) { return field == static_cast<F>(value); }
  template <class Filer, class F> static void write(Filer* pFiler, const F& field) { pFiler->writeBool(field != 0); }
  static bool read(OdDbDwgFiler* pFiler) { return pFiler->readBool(); }
  template <class F> static void store(F& field, bool value) { field = static_cast<F>(value); }
};

struct Int8
{
  typedef OdInt8 Param;
  template <class F> static bool same(const F& field, OdInt8 value) { return OdInt8(field) == value; }
  template <class Filer, class F> static void write(Filer* pFiler, const F& field) { pFiler->writeInt8(OdInt8(field)); }
  static OdInt8 read(OdDbDwgFiler* pFiler) { return pFiler->readInt8(); }
  template <class F> static void store(F& field, OdInt8 value) { field = static_cast<F>(value); }
};

struct Int16
{
  typedef OdInt16 Param;
  template <class F> static bool same(const F& field, OdInt16 value) { return OdInt16(field) == value; }
  template <class Filer, class F> static void write(Filer* pFiler, const F& field) { pFiler->writeInt16(OdInt16(field)); }
  static OdInt16 read(OdDbDwgFiler* pFiler) { return pFiler->readInt16(); }
  template <class F> static void store(F& field, OdInt16 value) { field = static_cast<F>(value); }
};

// The undo record keeps all 32 bits: a record lives in memory only, so there
// is no file format to keep to, and a narrower record would bring back a
// different value than the one it replaced.
struct Int32
{
  typedef OdInt32 Param;
  template <class F> static bool same(const F& field, OdInt32 value) { return OdInt32(field) == value; }
  template <class Filer, class F> static void write(Filer* pFiler, const F& field) { pFiler->writeInt32(OdInt32(field)); }
  static OdInt32 read(OdDbDwgFiler* pFiler) { return pFiler->readInt32(); }
  template <class F> static void store(F& field, OdInt32 value) { field = static_cast<F>(value); }
};

// Compared as doubles: a NaN is never the same, 0.0 and -0.0 are.
struct Double
{
  typedef double Param;
  static bool same(double field, double value) { return field == value; }
  template <class Filer> static void write(Filer* pFiler, double field) { pFiler->writeDouble(field); }
  static double read(OdDbDwgFiler* pFiler) { return pFiler->readDouble(); }
  static void store(double& field, double value) { field = value; }
};

// Points within the default tolerance (1e-10) count as the same, and the
// stored point then keeps its exact coordinates.
struct Point2d
{
  typedef OdGePoint2d Param;
  static bool same(const OdGePoint2d& field, const OdGePoint2d& value) { return value.isEqualTo(field); }
  template <class Filer> static void write(Filer* pFiler, const OdGePoint2d& field) { pFiler->writePoint2d(field); }
  static OdGePoint2d read(OdDbDwgFiler* pFiler) { return pFiler->readPoint2d(); }
  static void store(OdGePoint2d& field, const OdGePoint2d& value) { field = value; }
};

struct Point3d
{
  typedef OdGePoint3d Param;
  static bool same(const OdGePoint3d& field, const OdGePoint3d& value) { return value.isEqualTo(field); }
  template <class Filer> static void write(Filer* pFiler, const OdGePoint3d& field) { pFiler->writePoint3d(field); }
  static OdGePoint3d read(OdDbDwgFiler* pFiler) { return pFiler->readPoint3d(); }
  static void store(OdGePoint3d& field, const OdGePoint3d& value) { field = value; }
};

// Compared character by character, letter case included.
struct String
{
  typedef const OdString& Param;
  static bool same(const OdString& field, const OdString& value) { return field == value; }
  template <class Filer> static void write(Filer* pFiler, const OdString& field) { pFiler->writeString(OdString(field)); }
  static OdString read(OdDbDwgFiler* pFiler) { return pFiler->readString(); }
  static void store(OdString& field, const OdString& value) { field = value; }
};

struct Id
{
  typedef OdDbObjectId Param;
  static bool same(const OdDbObjectId& field, const OdDbObjectId& value) { return field == value; }
  template <class Filer> static void write(Filer* pFiler, const OdDbObjectId& field) { pFiler->writeHardPointerId(field); }
  static OdDbObjectId read(OdDbDwgFiler* pFiler) { return pFiler->readHardPointerId(); }
  static void store(OdDbObjectId& field, const OdDbObjectId& value) { field = value; }
};

// Kept as its 32-bit word; equal when the words are.
struct Transparency
{
  typedef const OdCmTransparency& Param;
  static bool same(OdInt32 field, const OdCmTransparency& value) { return OdUInt32(field) == value.serializeOut(); }
  template <class Filer> static void write(Filer* pFiler, OdInt32 field) { pFiler->writeInt32(field); }
  static OdCmTransparency read(OdDbDwgFiler* pFiler) { return OdCmTransparency(OdUInt32(pFiler->readInt32())); }
  static void store(OdInt32& field, const OdCmTransparency& value) { field = OdInt32(value.serializeOut()); }
};

// Equal when the packed values and both names are.
struct Color
{
  typedef const OdCmColor& Param;
  static bool same(const OdCmColor& field, const OdCmColor& value) { return field == value; }
  template <class Filer> static void write(Filer* pFiler, const OdCmColor& field) { field.dwgOut(pFiler); }
  static OdCmColor read(OdDbDwgFiler* pFiler);
  static void store(OdCmColor& field, const OdCmColor& value) { field = value; }
};

// The event object whose editor reactors hear of one change. It is looked up
// for the will-change notifications and, for the changed ones, again only
// when the registry has changed since: while the registry is as it was, a new
// lookup would find the same object. The reference is held until the change
// is over. No lookup is made while it is known that the broadcast would reach
// nobody and the lookup would not fail.
class EditorEvent
{
 public:
  // The registered event object, null when there is none or when nobody
  // would hear a broadcast; OdError_NotThatKindOfClass for an event object of
  // another class.
  OdRxEventImpl* get()
  {
    const OdUInt64 registryState = odrxRegistryChangeCount();
    if (m_lookedUp && registryState == m_registryState)
    {
      if (!m_pEvent.isNull()) return m_pEvent.get();
      // No object was found, or nobody was to be told; while no event object
      // has a reactor, that still holds.
      if (!OdRxEventImpl::anyReactors()) return nullptr;
    }
    return lookUp(registryState);
  }

 private:
  OdRxEventImpl* lookUp(OdUInt64 registryState);

  OdSmartPtr<OdRxEventImpl> m_pEvent;
  OdUInt64 m_registryState = 0;
  bool m_lookedUp = false;
};

// The notifications of one change, each in the order of the protocol: the
// generic one to every database reactor with the name, the variable's own one
// to every database reactor (none for a null member), then the editor
// reactors of the registered event object. The database reactor walks go over
// the list as it stood at the start and skip reactors removed meanwhile.
void fireWillChange(OdDbDatabase* pDb, const OdString& name, Notification own, EditorEvent& event);
void fireChanged(OdDbDatabase* pDb, const OdString& name, Notification own, EditorEvent& event);
// The same, each looking the event object up for itself.
void fireWillChange(OdDbDatabase* pDb, const OdString& name, Notification own);
void fireChanged(OdDbDatabase* pDb, const OdString& name, Notification own);

// The write check of the database as a modification; then, when the database
// records undo, the record's class and undo code are written and the filer is
// returned for the old value. Null when nothing is recorded.
OdDbUndoFilerImpl* recordChange(OdDbDatabase* pDb, OdInt16 undoCode);

// The part of the general form after the comparison, for the setters that
// decide on a change themselves: the will-change notifications, the write
// check and undo record, the store and the changed notifications.
template <class Kind, class Field>
void changeGeneral(OdDbDatabase* pDb, const Variable& var, Field& field, typename Kind::Param value)
{
  std::optional<OdString> made;
  const OdString& name = var.announced ? *var.announced : made.emplace(var.name);
  EditorEvent event;
  fireWillChange(pDb, name, var.willChange, event);
  if (OdDbUndoFilerImpl* pFiler = recordChange(pDb, var.undoCode)) Kind::write(pFiler, field);
  Kind::store(field, value);
  fireChanged(pDb, name, var.changed, event);
}

// The general form: the check (a callable taking the database, the name and
// the value) runs only while the database is not undoing; a value that is the
// same as the stored one ends the call; then the will-change notifications,
// the write check and undo record, the store and the changed notifications.
template <class Kind, class Field, class Check>
void setGeneral(OdDbDatabase* pDb, const Variable& var, Field& field, typename Kind::Param value,
                const Check& check)
{
  if (!pDb->isUndoing()) check(pDb, var.name, value);
  if (Kind::same(field, value)) return;
  changeGeneral<Kind>(pDb, var, field, value);
}

// The dimension form, for the setters of the dimension variables, e.g.
//   void OdDbDatabase::setDIMADEC(OdInt16 value)
//   {
//     static const OdString kName(L"DIMADEC");
//     static const OdDbHeaderSetter::Variable kVariable =
//         ODDB_HEADER_SETTER_VARIABLE_NAMED(L"dimadec", DIMADEC, 333, kName);
//     OdDbHeaderSetter::setDimension<OdDbHeaderSetter::Int16>(this, kVariable, impl()->m_dimadec,
//                                                           value, check);
//   }
// The check runs always, undo replay included; the name
// the reactors hear is the lower-case name upper-cased, while the check's
// errors carry it as given. The undo record is written before anybody is
// told of the change.
template <class Kind, class Field, class Check>
void setDimension(OdDbDatabase* pDb, const Variable& var, Field& field, typename Kind::Param value,
                  const Check& check)
{
  check(pDb, var.name, value);
  if (Kind::same(field, value)) return;
  std::optional<OdString> made;
  const OdString& name = var.announced ? *var.announced : made.emplace(var.name).makeUpper();
  if (OdDbUndoFilerImpl* pFiler = recordChange(pDb, var.undoCode)) Kind::write(pFiler, field);
  EditorEvent event;
  fireWillChange(pDb, name, var.willChange, event);
  Kind::store(field, value);
  fireChanged(pDb, name, var.changed, event);
}

// The check of a variable that takes every value.
struct NoCheck
{
  template <class T> void operator()(OdDbDatabase*, const wchar_t*, const T&) const {}
};
}  // namespace OdDbHeaderSetter

// The variable description of NAME: its literal, undo code and reactor pair;
// the name the reactors hear is made per change.
#define ODDB_HEADER_SETTER_VARIABLE(LITERAL, NAME, CODE)                          \
  OdDbHeaderSetter::Variable                                                      \
  {                                                                               \
    LITERAL, OdInt16(CODE), &OdDbDatabaseReactor::headerSysVar##NAME##WillChange, \
        &OdDbDatabaseReactor::headerSysVar##NAME##Changed, nullptr                \
  }
// The same with the announced name made once, ANNOUNCED being a static
// OdString that outlives every call (for a dimension variable, the upper-case
// name).
#define ODDB_HEADER_SETTER_VARIABLE_NAMED(LITERAL, NAME, CODE, ANNOUNCED)         \
  OdDbHeaderSetter::Variable                                                      \
  {                                                                               \
    LITERAL, OdInt16(CODE), &OdDbDatabaseReactor::headerSysVar##NAME##WillChange, \
        &OdDbDatabaseReactor::headerSysVar##NAME##Changed, &ANNOUNCED             \
  }

#endif  // OD_DBHEADERSETTERPROTOCOL_H
