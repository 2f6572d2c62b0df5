// Tests of the default bodies of the shared database protocol extensions.
#include <gtest/gtest.h>

#include <vector>

#include "DbServicesTestSupport.h"
#include "OdDbBaseDatabasePE.h"
#include "OdDbBaseLayerPE.h"
#include "OdDbBaseVisualStylePE.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
// A visual style object that answers its own name through the extension.
class NamedObject : public OdRxObject
{
 public:
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;
  OdString m_name;
  OdDbStub m_id;
  bool m_bHasPE = true;
};

class NamePE : public OdBaseVisualStylePEImpl
{
 public:
  OdString name(const OdRxObject* pObject) const override
  {
    return static_cast<const NamedObject*>(pObject)->m_name;
  }
};

OdStaticRxObject<NamePE> g_namePE;

OdRxObject* NamedObject::queryInterface(const OdRxClass* pClass) const
{
  if (m_bHasPE && pClass == OdDbBaseVisualStylePE::classDesc())
  {
    g_namePE.addRef();
    return &g_namePE;
  }
  return OdRxObject::queryInterface(pClass);
}

class ListIterator : public OdRxIterator
{
 public:
  bool done() const override { return m_index >= m_objects.size(); }
  bool next() override
  {
    if (!done()) ++m_index;
    return !done();
  }
  OdRxObjectPtr object() const override
  {
    return done() ? OdRxObjectPtr() : OdRxObjectPtr(m_objects[m_index]);
  }
  std::vector<OdRxObject*> m_objects;
  size_t m_index = 0;
};

class StylesPE : public OdBaseDatabasePEImpl
{
 public:
  OdRxIteratorPtr visualStyles(OdDbBaseDatabase*) const override
  {
    if (!m_bHasStyles) return OdRxIteratorPtr();
    OdSmartPtr<ListIterator> pIt = OdRxObjectImpl<ListIterator>::createObject();
    pIt->m_objects = m_objects;
    return OdRxIteratorPtr(pIt.get());
  }
  OdDbStub* getId(const OdRxObject* pObject) const override
  {
    return &const_cast<NamedObject*>(static_cast<const NamedObject*>(pObject))->m_id;
  }
  std::vector<OdRxObject*> m_objects;
  bool m_bHasStyles = true;
};

class OdDbBasePETest : public ::testing::Test
{
 protected:
  dbservices::ScopedClass m_c1 = DBSERVICES_SCOPED_CLASS(OdDbBaseDatabasePE);
  dbservices::ScopedClass m_c2 = DBSERVICES_SCOPED_CLASS(OdBaseDatabasePEImpl);
  dbservices::ScopedClass m_c3 = DBSERVICES_SCOPED_CLASS(OdDbBaseVisualStylePE);
  dbservices::ScopedClass m_c4 = DBSERVICES_SCOPED_CLASS(OdBaseVisualStylePEImpl);
  dbservices::ScopedClass m_c5 = DBSERVICES_SCOPED_CLASS(OdDbBaseLayerPE);
  dbservices::ScopedClass m_c6 = DBSERVICES_SCOPED_CLASS(OdBaseLayerPEImpl);
};

TEST_F(OdDbBasePETest, FindVisualStyleMatchesNamesWithCase)
{
  OdStaticRxObject<StylesPE> pe;
  pe.m_bHasStyles = false;
  EXPECT_EQ(nullptr, pe.findVisualStyle(nullptr, L"Realistic"));

  OdStaticRxObject<NamedObject> a, b;
  a.m_name = L"Wireframe";
  b.m_name = L"Realistic";
  pe.m_bHasStyles = true;
  pe.m_objects = {&a, &b};
  EXPECT_EQ(&b.m_id, pe.findVisualStyle(nullptr, L"Realistic"));
  EXPECT_EQ(nullptr, pe.findVisualStyle(nullptr, L"realistic"));
  EXPECT_EQ(nullptr, pe.findVisualStyle(nullptr, L"Conceptual"));

  // An object without the visual-style extension is an error.
  a.m_bHasPE = false;
  EXPECT_THROW(pe.findVisualStyle(nullptr, L"Realistic"), OdError_NotThatKindOfClass);
}

TEST_F(OdDbBasePETest, DefaultsAnswerOrThrowNotImplemented)
{
  OdStaticRxObject<OdBaseDatabasePEImpl> db;
  EXPECT_TRUE(db.visualStyles(nullptr).isNull());
  EXPECT_TRUE(db.layouts(nullptr).isNull());
  EXPECT_EQ(nullptr, db.findVisualStyle(nullptr, L"x"));
  try
  {
    db.getObjectId(nullptr, OdDbHandle());
    FAIL();
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eNotImplementedYet, e.code());
  }
  EXPECT_THROW(db.getObject(nullptr), OdError);

  OdDbStub owner, stub;
  stub.owner = &owner;
  EXPECT_EQ(&owner, db.ownerOfId(&stub));
  EXPECT_EQ(nullptr, db.databaseOfId(nullptr));

  OdStaticRxObject<OdBaseLayerPEImpl> layer;
  EXPECT_FALSE(layer.isLayerOff(nullptr));
  EXPECT_FALSE(layer.isLayerFrozen(nullptr));
  EXPECT_NO_THROW(layer.setLayerFrozen(nullptr, true));
  EXPECT_THROW(layer.name(nullptr), OdError);
  EXPECT_THROW(layer.setLayerOff(nullptr, true), OdError);

  OdStaticRxObject<OdBaseVisualStylePEImpl> vs;
  EXPECT_THROW(vs.name(nullptr), OdError);
  EXPECT_THROW(vs.visualStyleType(nullptr), OdError);
}
}  // namespace
