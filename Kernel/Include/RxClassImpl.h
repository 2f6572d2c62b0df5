// The implementation chain of class descriptors, each level adding one concern.
#ifndef OD_RXCLASSIMPL_H
#define OD_RXCLASSIMPL_H

#include "OdRxClass.h"
#include "OdString.h"

class OdRxOverrule;

// One protocol extension of a class: counted references to the protocol class and
// to the extension object.
struct OdRxProtocolExtNode
{
  OdRxClass* m_pProtocolClass;
  OdRxObject* m_pExtension;
  OdRxProtocolExtNode* m_pNext;
};

// One entry of an overrule list. The overrule is not counted: whoever registers
// it keeps it alive while it is listed. Nodes are made with new and freed with
// delete, by the overrule registry and by the descriptor's destructor.
struct OdRxOverruleNode
{
  OdRxOverrule* m_pOverrule;
  OdRxOverruleNode* m_pNext;
};

// Number of overrule families, one list per family in every descriptor.
const int kOdRxOverruleFamilyCount = 10;

// The protocol-extension list and neutral answers for everything else.
class OdRxClassProtocolExtImpl : public OdRxClass
{
public:
  constexpr OdRxClassProtocolExtImpl() = default;
  ~OdRxClassProtocolExtImpl() override;

  OdRxObjectPtr addProtocolExtension(const OdRxClass* pProtocolClass,
                                     const OdRxObject* pExtension) override;
  OdRxObjectPtr getProtocolExtension(const OdRxClass* pProtocolClass) const override;
  OdRxObjectPtr removeProtocolExtension(const OdRxClass* pProtocolClass) override;

  OdRxObjectPtr create() const override;
  OdString appName() const override;
  AppNameChangeFuncPtr appNameChangeCallback() const override;
  OdString dxfName() const override;
  OdInt32 getClassVersion(OdInt32* pMaintVersion = nullptr) const override;
  OdUInt32 proxyFlags() const override;
  OdPseudoConstructorType constructor() override;
  // Throws OdError eNotApplicable: there is no pseudo-constructor field at this level.
  void setConstructor(OdPseudoConstructorType pConstructor) override;
  OdUInt32 customFlags() const override;

private:
  OdRxProtocolExtNode* m_pFirstExtension = nullptr;
};

// Module, parent and the overrule lists.
class OdRxBaseClassImpl : public OdRxClassProtocolExtImpl
{
public:
  OdRxBaseClassImpl();
  ~OdRxBaseClassImpl() override;

  OdRxClass* parent() const override { return m_pParent; }
  OdRxModule* module() const override { return m_pModule; }

  // Head of the overrule list of a family (0 to kOdRxOverruleFamilyCount - 1).
  OdRxOverruleNode*& overruleList(int nFamily) { return m_overrules[nFamily]; }

  // Frees the nodes of all overrule lists; the overrules themselves stay.
  void clearOverrules();

protected:
  OdRxModule* m_pModule;
  OdRxClass* m_pParent;
  OdRxOverruleNode* m_overrules[kOdRxOverruleFamilyCount];
};

// A named class without a pseudo-constructor field.
class OdRxBaseNamedClassImpl : public OdRxBaseClassImpl
{
public:
  OdString name() const override { return m_sName; }

protected:
  OdString m_sName;
};

// The pseudo-constructor.
class OdRxClassConsImpl : public OdRxBaseClassImpl
{
public:
  OdRxClassConsImpl();

  // Calls the pseudo-constructor; OdError eNotApplicable when it is null.
  OdRxObjectPtr create() const override;
  OdPseudoConstructorType constructor() override { return m_pConstructor; }
  void setConstructor(OdPseudoConstructorType pConstructor) override;

protected:
  OdPseudoConstructorType m_pConstructor;
};

// A named class with a pseudo-constructor.
class OdRxNamedClassImpl : public OdRxClassConsImpl
{
public:
  OdString name() const override { return m_sName; }

protected:
  OdString m_sName;
};

// The DWG/DXF identity: what odrxCreateClass makes (as OdRxObjectImpl<OdDxfClassImpl>).
class OdDxfClassImpl : public OdRxNamedClassImpl
{
public:
  OdDxfClassImpl();

  // Fills every field; the versions are kept in 16 bits.
  void init(OdRxModule* pModule, OdRxClass* pParent, OdPseudoConstructorType pConstructor,
            const OdString& sName, const OdString& sDxfName, const OdString& sAppName,
            AppNameChangeFuncPtr pAppNameCallback, OdInt32 nDwgVersion, OdInt32 nMaintVersion,
            OdInt32 nProxyFlags, OdInt32 nCustomFlags);

  OdString appName() const override { return m_sAppName; }
  AppNameChangeFuncPtr appNameChangeCallback() const override { return m_pAppNameCallback; }
  OdString dxfName() const override { return m_sDxfName; }
  OdInt32 getClassVersion(OdInt32* pMaintVersion = nullptr) const override;
  OdUInt32 proxyFlags() const override { return m_nProxyFlags; }
  OdUInt32 customFlags() const override { return m_nCustomFlags; }

private:
  OdString m_sDxfName;
  OdString m_sAppName;
  AppNameChangeFuncPtr m_pAppNameCallback;
  OdUInt32 m_nProxyFlags;
  OdUInt32 m_nCustomFlags;
  OdUInt16 m_nMaintVersion;
  OdUInt16 m_nDwgVersion;
};

// Fills a descriptor that lives elsewhere (the built-in classes' entries of the
// DWG class map) as odrxCreateClass fills a new one, but neither enters it into
// the class dictionary nor takes references on the parent or its module.
void odrxInitClassDesc(OdDxfClassImpl* pDesc, OdRxModule* pModule, OdRxClass* pParent,
                       OdPseudoConstructorType pConstructor, const OdString& sName,
                       const OdString& sDxfName, const OdString& sAppName,
                       AppNameChangeFuncPtr pAppNameCallback, OdInt32 nDwgVersion,
                       OdInt32 nMaintVersion, OdInt32 nProxyFlags, OdInt32 nCustomFlags);

// The descriptor of OdRxObject itself: one static object, never counted, never
// entered in the class dictionary.
class RxClass : public OdRxClassProtocolExtImpl
{
public:
  constexpr RxClass() = default;

  void addRef() override {}
  void release() override {}
  OdString name() const override;
  OdRxClass* parent() const override { return nullptr; }
  OdRxModule* module() const override { return nullptr; }
};

#endif  // OD_RXCLASSIMPL_H
