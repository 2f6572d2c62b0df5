// OdRxClass: the one descriptor of a run-time class, and class creation and deletion.
#ifndef OD_ODRXCLASS_H
#define OD_ODRXCLASS_H

#include "RxObject.h"

class OdRxDictionary;
class OdRxModule;

// Descriptor of a run-time class: name, parent, defining module, pseudo-constructor,
// the DWG/DXF identity of persistent classes and the protocol extensions attached
// to the class. Descriptors are made by odrxCreateClass (through a class's
// registerClass) and removed by odrxDeleteClass.
class OdRxClass : public OdRxObject
{
public:
  ODRX_DECLARE_MEMBERS(OdRxClass);

  constexpr OdRxClass() = default;

  // Attaches pExtension as this class's extension for pProtocolClass and answers the
  // extension it replaces (null when there was none). A null pExtension removes the
  // extension instead. The base throws OdError eNotApplicable.
  virtual OdRxObjectPtr addProtocolExtension(const OdRxClass* pProtocolClass,
                                             const OdRxObject* pExtension);

  // This class's own extension for pProtocolClass (ancestors are not searched), or
  // null. The base throws OdError eNotApplicable.
  virtual OdRxObjectPtr getProtocolExtension(const OdRxClass* pProtocolClass) const;

  // Detaches and answers the extension for pProtocolClass, or null when there is
  // none. The base throws OdError eNotApplicable.
  virtual OdRxObjectPtr removeProtocolExtension(const OdRxClass* pProtocolClass);

  // A new instance through the pseudo-constructor; null when it makes nothing;
  // OdError eNotApplicable when the class has no pseudo-constructor at all.
  virtual OdRxObjectPtr create() const = 0;

  virtual OdString appName() const = 0;
  virtual AppNameChangeFuncPtr appNameChangeCallback() const = 0;
  virtual OdString dxfName() const = 0;

  // Registered class name.
  virtual OdString name() const = 0;

  // Answers the DWG version and stores the maintenance version through
  // pMaintVersion when that is not null.
  virtual OdInt32 getClassVersion(OdInt32* pMaintVersion = nullptr) const = 0;

  virtual OdUInt32 proxyFlags() const = 0;

  // True when pClass is this class or one of its ancestors; false for null.
  virtual bool isDerivedFrom(const OdRxClass* pClass) const;

  // Parent descriptor; null for a root class.
  virtual OdRxClass* parent() const = 0;

  // Module whose start created the class; null for classes of the run time itself.
  virtual OdRxModule* module() const = 0;

  // The pseudo-constructor; null in the base.
  virtual OdPseudoConstructorType constructor();

  // Replaces the pseudo-constructor; null installs one that makes nothing.
  virtual void setConstructor(OdPseudoConstructorType pConstructor) = 0;

  virtual OdUInt32 customFlags() const = 0;
};

// Creates a descriptor and answers it carrying its creation reference. The
// versions are kept in 16 bits. A class created while a module starts belongs to
// that module and holds references on its parent (and on the parent's module when
// that differs). Once the class dictionary exists the descriptor is entered there
// under its name, replacing an entry of the same name in any case.
// Out of memory throws std::bad_alloc.
OdRxClass* odrxCreateClass(const OdString& sClassName, OdRxClass* pParentClass,
                           OdPseudoConstructorType pConstructor, OdInt32 nDwgVersion,
                           OdInt32 nMaintVersion, OdInt32 nProxyFlags, const OdString& sDxfName,
                           const OdString& sAppName, AppNameChangeFuncPtr pAppNameCallback,
                           OdInt32 nCustomFlags);

// Removes the class dictionary's entry under the class's name, drops the references
// taken at creation and the creation reference. Null does nothing.
void odrxDeleteClass(OdRxClass* pClass);

// create() of the class registered under sClassName in the class dictionary; null
// when the name is unknown or there is no class dictionary yet.
OdRxObjectPtr odrxCreateObjectByClassName(const OdString& sClassName);

// The class dictionary used by class creation and deletion and by the overrule
// registry: null until the run-time start-up has created "ClassDictionary" and
// sets it, null again from just before that dictionary is removed. Not counted.
OdRxDictionary* odrxClassDictionaryPtr();
void odrxSetClassDictionaryPtr(OdRxDictionary* pClassDictionary);

#endif  // OD_ODRXCLASS_H
