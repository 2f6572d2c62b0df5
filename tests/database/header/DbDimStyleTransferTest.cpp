// Dimension variables moved between the header and dimension styles: the
// merge for a dimension class's child style, the copy through the setters and
// the refusals of the style operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DbClassesTestSupport.h"
#include "DbDimStyleTransferImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"

namespace
{
class DimStyleTransferTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdResBuf>().add<OdDbDatabaseReactor>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
};
ScopedClasses* DimStyleTransferTest::s_classes = nullptr;

// Counts the generic notifications.
class CountingReactor : public OdDbDatabaseReactor
{
 public:
  int willChange = 0;
  int changed = 0;
  void headerSysVarWillChange(const OdDbDatabase*, const OdString&) override { ++willChange; }
  void headerSysVarChanged(const OdDbDatabase*, const OdString&) override { ++changed; }
};
}  // namespace

// The child's value where the header still has the parent's, the header's
// override where it does not; each kind of value compared its own way.
TEST_F(DimStyleTransferTest, MergeForAChildStyle)
{
  OdDimensionInfo parent, child, header, result;
  child.setDimtxt(5.0);
  child.setDimpost(L"child");
  child.setDimclrd(OdCmColor(OdCmEntityColor::kByLayer));
  child.setDimtzin(9);
  child.setDimjogang(std::numeric_limits<double>::quiet_NaN());

  oddbMergeDimVarsForChild(header, parent, child, result);
  EXPECT_EQ(result.dimtxt(), 5.0);
  EXPECT_EQ(text(result.dimpost()), L"child");
  EXPECT_EQ(result.dimclrd(), OdCmColor(OdCmEntityColor::kByLayer));
  EXPECT_EQ(result.dimtzin(), 9);
  EXPECT_TRUE(std::isnan(result.dimjogang()));

  // Overrides in the header win.
  header.setDimtxt(2.5);
  header.setDimpost(L"Child");  // letter case counts
  header.setDimtzin(3);
  oddbMergeDimVarsForChild(header, parent, child, result);
  EXPECT_EQ(result.dimtxt(), 2.5);
  EXPECT_EQ(text(result.dimpost()), L"Child");
  EXPECT_EQ(result.dimtzin(), 3);

  // A NaN in the header never equals the parent's value.
  header.setDimtxt(std::numeric_limits<double>::quiet_NaN());
  parent.setDimtxt(std::numeric_limits<double>::quiet_NaN());
  oddbMergeDimVarsForChild(header, parent, child, result);
  EXPECT_TRUE(std::isnan(result.dimtxt()));
}

TEST_F(DimStyleTransferTest, StyleOperationsRefuseWhatIsNoStyle)
{
  EXPECT_EQ(errorCode([&] { m_pDb->setDimVarsFromStyle(nullptr); }), eNullObjectPointer);

  const OdDbObjectId dictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
  bool refused = false;
  try
  {
    m_pDb->setDimVarsFromStyleId(dictionaryId);
  }
  catch (const OdError_NotThatKindOfClass& error)
  {
    refused = true;
    EXPECT_EQ(text(error.objectClassName()), text(OdDbDictionary::classDesc()->name()));
  }
  EXPECT_TRUE(refused);
  EXPECT_NE(errorCode([&] { m_pDb->setDimVarsFromStyleId(OdDbObjectId()); }), eOk);

  OdDbObjectId styleId;
  EXPECT_EQ(errorCode([&] { m_pDb->getDimVarsForDimClass(OdDbDictionary::classDesc(), nullptr, styleId); }),
            eNullObjectPointer);
}
