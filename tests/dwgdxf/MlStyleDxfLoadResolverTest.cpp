// The style fix-up of multilines read from DXF without a style: queued on the DXF loader, run after the file, erased multilines left alone.
#include <gtest/gtest.h>

#include "../database/StreamClassesTestSupport.h"
#include "../../database/entities/base/DbEntityDxfLoadResolvers.h"
#include "../../database/entities/mlines/MlStyleDxfLoadResolver.h"
#include "../../database/entities/mlines/OdDbMlineImpl.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDxfLoader.h"
#include "OdDbMline.h"
#include "OdDbMlineStyle.h"
#include "OdError.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::DwgModuleFixture;

class MlStyleResolverTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    m_pDb = m_host.createDatabase(true);
    m_pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(m_pFiler);
    m_pLoader->setDatabase(m_pDb, nullptr);
    // As while a file is read: closing a multiline leaves its geometry and
    // style alone.
    OdDbDatabaseImpl::getImpl(m_pDb)->m_bLoading = true;
  }
  void TearDown() override
  {
    OdDbDatabaseImpl::getImpl(m_pDb)->m_bLoading = false;
    m_pLoader.release();
    m_pFiler.release();
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  OdDbObjectId addMline()
  {
    OdDbMlinePtr p = OdDbMline::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    const OdDbObjectId id = pSpace->appendEntity(p);
    // As read from a file without a style (appending gave it the current one).
    OdDbMlineImpl::getImpl(p)->m_styleId = OdDbObjectId();
    return id;
  }
  void queue(const OdDbObjectId& id)
  {
    DxfLoadResolverPtr pResolver(new MlStyleDxfLoadResolver(id), kOdRxObjAttach);
    oddbQueueDxfLoadResolver(pResolver.get(), m_pFiler.get());
  }
  OdDbObjectId styleOf(const OdDbObjectId& id)
  {
    OdDbMlinePtr p = id.openObjectOrThrow(kOpenForRead, true);
    return p->style();
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdSmartPtr<OdDbDxfFiler> m_pFiler;
  OdDbDxfLoaderPtr m_pLoader;
};

TEST_F(MlStyleResolverTest, MultilinesGetTheStandardStyleAfterTheFile)
{
  const OdDbObjectId standard = m_pDb->standardMlineStyleId();
  ASSERT_FALSE(standard.isNull());
  const OdDbObjectId first = addMline(), second = addMline(), erased = addMline();
  for (const OdDbObjectId& id : {first, second, erased}) queue(id);
  queue(OdDbObjectId());
  EXPECT_TRUE(styleOf(first).isNull()) << "nothing before the file is read";
  OdDbObjectPtr(erased.openObjectOrThrow(kOpenForWrite))->erase();
  m_pLoader->runResolvers();
  EXPECT_EQ(standard, styleOf(first));
  EXPECT_EQ(standard, styleOf(second));
  EXPECT_TRUE(erased.isErased()) << "left alone";
  // The element count comes with the style.
  OdDbMlinePtr p = first.openObjectOrThrow();
  OdDbMlineStylePtr pStyle = standard.openObjectOrThrow();
  EXPECT_EQ(pStyle->numElements(), int(OdDbMlineImpl::getImpl(p)->m_elementCount));
}

// A drawing whose styles have no "Standard" leaves the style null.
TEST_F(MlStyleResolverTest, WithoutAStandardStyleTheStyleStaysNull)
{
  OdDbDictionaryPtr pStyles = m_pDb->getMLStyleDictionaryId(false).openObjectOrThrow(kOpenForWrite);
  OdDbMlineStylePtr pOther = OdDbMlineStyle::createObject();
  pOther->setName(L"Other");
  pStyles->setAt(L"Other", pOther);
  pStyles->remove(L"Standard");
  pStyles.release();
  pOther.release();
  const OdDbObjectId id = addMline();
  queue(id);
  EXPECT_NO_THROW(m_pLoader->runResolvers());
  EXPECT_TRUE(styleOf(id).isNull());
}
}  // namespace
