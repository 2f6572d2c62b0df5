// The proxy extension: proxy entities and proxy objects answer for the class they stand for.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbObjectImpl.h"
#include "OdDbProxyEntity.h"
#include "OdDbProxyExt.h"
#include "OdDbProxyObject.h"
#include "OdDbXrecord.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdProxyStuff.h"
#include "OdStaticRxObject.h"

namespace proxy_extensions_test
{
using dbservices::DwgModuleFixture;

class Services : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

class ProxyExtensionsTest : public DwgModuleFixture
{
 protected:
  OdStaticRxObject<Services> m_host;

  // A proxy of the class with one reference, as a file read would leave it.
  static OdDbObjectPtr proxyOf(OdRxClass* pProxyClass, OdRxClass* pOriginal,
                               const OdDbObjectId& reference)
  {
    OdDbObjectPtr pProxy = OdDbObjectPtr(pProxyClass->create());
    OdProxyStuff* pStuff = OdDbObjectImpl::getImpl(pProxy)->proxyStuff();
    pStuff->m_pClass = pOriginal;
    OdProxyStuff::Reference ref;
    ref.id = reference;
    pStuff->m_references.append(ref);
    return pProxy;
  }
};

TEST_F(ProxyExtensionsTest, BothProxyKindsAnswerThroughTheExtension)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  const OdDbObjectId reference = pDb->getRegAppTableId();
  OdRxClass* pOriginal = OdDbXrecord::classDesc();
  for (OdRxClass* pProxyClass : {OdDbProxyEntity::classDesc(), OdDbProxyObject::classDesc()})
  {
    SCOPED_TRACE(text(pProxyClass->name()));
    OdDbObjectPtr pProxy = proxyOf(pProxyClass, pOriginal, reference);
    OdRxObjectPtr pX = pProxyClass->getProtocolExtension(OdDbProxyExt::classDesc());
    auto* pExt = dynamic_cast<OdDbProxyExt*>(pX.get());
    ASSERT_NE(nullptr, pExt);
    EXPECT_EQ(text(pOriginal->name()), text(pExt->originalClassName(pProxy)));
    EXPECT_EQ(text(pOriginal->dxfName()), text(pExt->originalDxfName(pProxy)));
    EXPECT_EQ(text(pOriginal->appName()), text(pExt->originalAppName(pProxy)));
    EXPECT_EQ(OdInt32(pOriginal->proxyFlags()), pExt->proxyFlags(pProxy));
    OdDbObjectIdArray ids;
    pExt->getReferences(pProxy, ids);
    ASSERT_EQ(1u, ids.length());
    EXPECT_EQ(reference, ids[0]);
    // Another object is refused.
    OdDbXrecordPtr pOther = OdDbXrecord::createObject();
    EXPECT_THROW(pExt->proxyFlags(pOther), OdError_NotThatKindOfClass);
  }
}
}  // namespace proxy_extensions_test
