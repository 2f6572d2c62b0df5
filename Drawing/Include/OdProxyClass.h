// OdProxyClass: a run-time class descriptor that stands for a class named in a drawing's class section.
#ifndef OD_ODPROXYCLASS_H
#define OD_ODPROXYCLASS_H

#include "OdRxClass.h"
#include "OdString.h"

// A descriptor not backed by a registered class: the class a drawing names but
// the program lacks, or the database's stored copy of a registered class's
// description. Its names, flags and versions are plain fields that the readers
// of the class section fill directly. create() makes an object of the class
// when a class of that name is registered by now, otherwise a proxy entity or
// proxy object that keeps this descriptor as the class it stands for.
//
// Adding, getting or removing protocol extensions on an instance throws
// OdError eNotApplicable.
class OdProxyClass : public OdRxClass
{
 public:
  ODRX_DECLARE_MEMBERS(OdProxyClass);

  OdProxyClass();
  ~OdProxyClass() override;

  // Takes name, DXF name, application name, proxy flags, whether the source
  // derives from OdDbEntity and the versions from another class descriptor;
  // the instance count and the zombie flag stay. OdError eWrongObjectType for
  // something that is not a class.
  void copyFrom(const OdRxObject* pSource) override;

  // A new object of the class (see above); the proxy's data holds a reference
  // to this descriptor. Null when neither the class nor the proxy class is
  // registered.
  OdRxObjectPtr create() const override;
  OdString appName() const override;
  AppNameChangeFuncPtr appNameChangeCallback() const override;
  OdString dxfName() const override;
  OdString name() const override;
  // The DWG version; the maintenance release through the out argument.
  OdInt32 getClassVersion(OdInt32* pMaintVersion = nullptr) const override;
  OdUInt32 proxyFlags() const override;
  // What OdDbEntity's descriptor (m_isEntity) or OdDbObject's answers.
  bool isDerivedFrom(const OdRxClass* pClass) const override;
  // OdRxObject's descriptor.
  OdRxClass* parent() const override;
  OdRxModule* module() const override;
  void setConstructor(OdPseudoConstructorType pConstructor) override;
  OdUInt32 customFlags() const override;

  OdString m_className;
  OdString m_dxfName;
  OdString m_appName;
  OdInt32 m_instanceCount = 1;
  OdInt32 m_proxyFlags = 0;
  OdInt32 m_maintVersion = 0;
  OdInt32 m_dwgVersion = 0;
  bool m_wasZombie = true;
  bool m_isEntity = false;
};

typedef OdSmartPtr<OdProxyClass> OdProxyClassPtr;

#endif  // OD_ODPROXYCLASS_H
