// The standard multileader style of a drawing: made when missing, repaired by an audit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbPendingSubsystems.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbTextStyleTable.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdResBuf.h"

namespace standard_mleader_style_test
{
class CountingAudit : public OdAuditInfo
{
 public:
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    m_lines.push_back(std::wstring((value + L"|" + validation + L"|" + defaultValue).c_str()));
  }
  std::vector<std::wstring> m_lines;
};

class StandardMLeaderStyle : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    addDictionaryClasses(m_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbMLeaderStyle>();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    OdDbLinetypeTableRecordPtr pByBlock = OdDbLinetypeTableRecord::createObject();
    pByBlock->setName(OdString(L"ByBlock"));
    m_byBlock = pLinetypes->add(pByBlock);
    pImpl->m_textStyleTableId = m_pDb->addObject(OdDbTextStyleTable::createObject());
  }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectId standardId() const
  {
    OdDbDictionaryPtr pStyles = m_pDb->getMLeaderStyleDictionaryId(true).openObject();
    return pStyles->getAt(OdString(L"Standard"));
  }
  static OdDbMLeaderStylePtr styleAt(const OdDbObjectId& id)
  {
    OdDbObjectPtr pObject = id.openObject();
    return OdDbMLeaderStylePtr(dynamic_cast<OdDbMLeaderStyle*>(pObject.get()));
  }
  // Puts an object of another class under "Standard".
  OdDbObjectId putStranger()
  {
    OdDbDictionaryPtr pStyles = m_pDb->getMLeaderStyleDictionaryId(true).openObject(kOpenForWrite);
    return pStyles->setAt(OdString(L"Standard"), OdDbXrecord::createObject());
  }

  ScopedClasses m_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_byBlock;
};

TEST_F(StandardMLeaderStyle, MadeOnceWithTheDrawingSizes)
{
  OdDbObjectId previous;
  for (OdInt32 measurement : {0, 1})
  {
    SCOPED_TRACE(measurement);
    // An erased style is replaced like a missing one.
    if (!previous.isNull()) OdDbObjectPtr(previous.openObject(kOpenForWrite))->erase();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_MEASUREMENT = measurement;
    oddbEnsureStandardMLeaderStyle(m_pDb, nullptr);
    const OdDbObjectId id = standardId();
    EXPECT_NE(previous, id);
    OdDbMLeaderStylePtr pStyle = styleAt(id);
    ASSERT_FALSE(pStyle.isNull());
    EXPECT_EQ(L"Standard", std::wstring(pStyle->name().c_str()));
    EXPECT_EQ(L"Standard", std::wstring(pStyle->description().c_str()));
    // Resident when the defaults were taken: the imperial or metric set.
    EXPECT_DOUBLE_EQ(measurement ? 4.0 : 0.18, pStyle->arrowSize());
    EXPECT_DOUBLE_EQ(measurement ? 4.0 : 0.18, pStyle->textHeight());
    EXPECT_EQ(m_byBlock, pStyle->leaderLineTypeId());
    pStyle.release();
    // A second call keeps the style.
    oddbEnsureStandardMLeaderStyle(m_pDb, nullptr);
    EXPECT_EQ(id, standardId());
    previous = id;
  }
  oddbEnsureStandardMLeaderStyle(nullptr, nullptr);
}

TEST_F(StandardMLeaderStyle, AnEntryOfAnotherClassIsReplacedOnlyByAFixingAudit)
{
  struct Case
  {
    bool audit;
    bool fix;
    bool replaced;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}})
  {
    SCOPED_TRACE(std::to_string(c.audit) + std::to_string(c.fix));
    const OdDbObjectId strangerId = putStranger();
    CountingAudit audit;
    audit.setFixErrors(c.fix);
    oddbEnsureStandardMLeaderStyle(m_pDb, c.audit ? &audit : nullptr);
    EXPECT_EQ(c.replaced, standardId() != strangerId);
    EXPECT_EQ(c.replaced, !styleAt(standardId()).isNull());
    EXPECT_EQ(c.audit ? 1 : 0, audit.numErrors());
    EXPECT_EQ(c.replaced ? 1 : 0, audit.numFixes());
    EXPECT_EQ(c.audit ? 1u : 0u, audit.m_lines.size());
  }
}
}  // namespace standard_mleader_style_test
