// OdRxObject: the reference-counted root of every run-time class of the library.
#ifndef OD_RXOBJECT_H
#define OD_RXOBJECT_H

#include <cstddef>

#include "OdaCommon.h"

class OdRxClass;
class OdRxObject;
class OdRxObjectPtr;
class OdString;
template <class T> class OdSmartPtr;

// Tag for the smart-pointer constructors that take over the reference the
// caller already owns instead of adding one.
enum OdRxObjMod
{
  kOdRxObjAttach
};

namespace OdRx
{
// Result of OdRxObject::compareTo.
enum Ordering
{
  kLessThan = -1,
  kEqual = 0,
  kGreaterThan = 1,
  kNotOrderable = 2
};
}  // namespace OdRx

// Function called with every run-time object that is being destroyed.
typedef void (*OdRxObjectDestroyHook)(OdRxObject* pObject);

// Creates a new instance of a run-time class; null when it makes nothing.
typedef OdRxObjectPtr (*OdPseudoConstructorType)();

// Application-name callback kept in a class descriptor; only stored and handed
// back by the run time, its meaning belongs to the drawing-database layer.
typedef void (*AppNameChangeFuncPtr)(const OdRxClass* pClass, OdString& newAppName, int saveVersion);

// Storage of every run-time object comes from odrxAlloc and goes back to odrxFree.
// Allocation failure throws std::bad_alloc.
#define ODRX_HEAP_OPERATORS()                                                   \
  static void* operator new(std::size_t nBytes);                               \
  static void operator delete(void* pMemory);                                  \
  static void* operator new(std::size_t, void* pPlace) noexcept { return pPlace; } \
  static void operator delete(void*, void*) noexcept {}

// Root of the run-time classes. It has no data; counting is added by
// OdRxObjectImpl (counted, heap) or OdStaticRxObject (static or embedded lifetime).
// Objects are not copied by value: the copy constructor and the assignment throw
// OdError eNotApplicable; a class that can be copied overrides copyFrom.
class OdRxObject
{
public:
  constexpr OdRxObject() = default;
  OdRxObject(const OdRxObject&);
  OdRxObject& operator=(const OdRxObject&);

  ODRX_HEAP_OPERATORS()

  // Calls the destroy hook, when one is set, with this object.
  virtual ~OdRxObject();

  // This object seen as the given class, with a reference added for the caller:
  // itself when it is of that class, else a protocol extension registered for
  // that class on its own class or an ancestor; null otherwise.
  virtual OdRxObject* queryInterface(const OdRxClass* pClass) const;

  // As queryInterface, but never null: a null class throws OdError eInvalidInput,
  // no answer throws OdError_NotThatKindOfClass (this object's class, pClass).
  virtual OdRxObject* requireInterface(const OdRxClass* pClass) const;

  // The descriptor of the object's class.
  virtual OdRxClass* getRxClass() const;

  virtual void addRef() = 0;
  virtual void release() = 0;

  // Current reference count; 1 for objects that are not counted.
  virtual OdInt32 refCount() const;

  // A new object of the same class made through the class descriptor, then filled
  // by copyFrom. Null when the descriptor makes nothing; errors of create and
  // copyFrom pass on (the new object is released first).
  virtual OdRxObjectPtr clone() const;

  // Copies another object into this one; the base throws OdError eNotApplicable.
  virtual void copyFrom(const OdRxObject* pSource);

  // The base cannot order objects and answers OdRx::kNotOrderable.
  virtual OdRx::Ordering compareTo(const OdRxObject* pOther) const;

  // The base answers true only for this very object.
  virtual bool isEqualTo(const OdRxObject* pOther) const;

  // Descriptor of OdRxObject itself: one static object, valid for the whole
  // process, never entered in the class dictionary.
  static OdRxClass* classDesc();

  // Process-wide destroy hook; null at start.
  static void setDestroyHook(OdRxObjectDestroyHook pHook);
  static void clearDestroyHook();
};

// Declares the static run-time members of ClassName inside its class body. The
// matching definitions come from one of the ODRX_..._DEFINE_MEMBERS macros of
// RxDefineMembers.h, placed in the class's .cpp file.
//   classDesc               the descriptor; null while the class is not registered
//   getRxClass              classDesc
//   queryInterface          own class, then own protocol extensions, then the parent
//   registerClass           creates the descriptor; OdError eExtendedError when one exists
//   registerClassWithAppCallback  the same, with an application-name callback
//   unregisterClass         deletes the descriptor; OdError eNotInitializedYet when none
//   pseudoConstructor       a new counted instance (only classes that can be created)
//   createObject            an instance made through the descriptor: OdError
//                           eNotInitializedYet when unregistered, OdError_NotThatKindOfClass
//                           when the descriptor makes an object of another class
#define ODRX_DECLARE_MEMBERS(ClassName)                                          \
public:                                                                          \
  static OdRxClass* classDesc();                                                 \
  OdRxClass* getRxClass() const override;                                        \
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;            \
  static void registerClass();                                                   \
  static void registerClassWithAppCallback(AppNameChangeFuncPtr pAppNameCallback); \
  static void unregisterClass();                                                 \
  static OdRxObjectPtr pseudoConstructor();                                      \
  static OdSmartPtr<ClassName> createObject();                                   \
                                                                                 \
private:                                                                         \
  static OdRxClass* g_pDesc;                                                     \
                                                                                 \
public:

#endif  // OD_RXOBJECT_H
