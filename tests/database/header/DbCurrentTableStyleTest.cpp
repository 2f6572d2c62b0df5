// The current table style: CTABLESTYLE through its typed setter, also when a
// new drawing's standard table style is made current; notifications, undo
// and redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace current_table_style_test
{
std::string narrow(const OdString& text)
{
  std::string result;
  for (int i = 0; i < text.getLength(); ++i) result += char(text[i]);
  return result;
}

// Hears the generic and the CTABLESTYLE notifications, in order.
class Recorder : public OdStaticRxObject<OdDbDatabaseReactor>
{
 public:
  std::vector<std::string> log;
  void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
  {
    log.push_back("will " + narrow(name));
  }
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
  {
    log.push_back("changed " + narrow(name));
  }
  void headerSysVarCTABLESTYLEWillChange(const OdDbDatabase*) override
  {
    log.push_back("willCTABLESTYLE");
  }
  void headerSysVarCTABLESTYLEChanged(const OdDbDatabase*) override
  {
    log.push_back("changedCTABLESTYLE");
  }
};

class CurrentTableStyleTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdResBuf>().add<OdDbDatabaseReactor>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    m_pDb->impl()->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
    m_pDb->addReactor(&m_recorder);
  }
  void TearDown() override
  {
    m_pDb->removeReactor(&m_recorder);
    m_pDb.release();
  }

  void enableUndo()
  {
    m_pDb->impl()->m_undoDisabled = 0;
    m_pDb->startUndoRecord();
  }
  // An entry of the table style dictionary (a dictionary stands in for a
  // style: the setter checks only that the dictionary holds the id).
  OdDbObjectId addStyle(const wchar_t* name)
  {
    OdDbDictionaryPtr pStyles = m_pDb->getTableStyleDictionaryId(true).openObject(kOpenForWrite);
    OdDbDictionaryPtr pStyle = OdDbDictionary::createObject();
    return pStyles->setAt(OdString(name), pStyle);
  }

  inline static ScopedClasses* s_classes = nullptr;
  OdDbDatabasePtr m_pDb;
  Recorder m_recorder;
};

const std::vector<std::string> kOneChange = {"will CTABLESTYLE", "willCTABLESTYLE",
                                             "changed CTABLESTYLE", "changedCTABLESTYLE"};

TEST_F(CurrentTableStyleTest, SetterNotifiesInOrderAndUndoRedoReplayIt)
{
  const OdDbObjectId first = addStyle(L"First");
  const OdDbObjectId second = addStyle(L"Second");
  m_pDb->setCTABLESTYLE(first);
  enableUndo();
  m_recorder.log.clear();
  m_pDb->setCTABLESTYLE(second);
  EXPECT_EQ(kOneChange, m_recorder.log);
  EXPECT_EQ(second, m_pDb->getCTABLESTYLE());

  // The same id again: nothing heard.
  m_recorder.log.clear();
  m_pDb->setCTABLESTYLE(second);
  EXPECT_TRUE(m_recorder.log.empty());

  m_pDb->undo();
  EXPECT_EQ(first, m_pDb->getCTABLESTYLE());
  EXPECT_EQ(kOneChange, m_recorder.log);
  m_pDb->redo();
  EXPECT_EQ(second, m_pDb->getCTABLESTYLE());

  // An id the table style dictionary does not hold is refused unheard.
  m_recorder.log.clear();
  EXPECT_THROW(m_pDb->setCTABLESTYLE(m_pDb->getNamedObjectsDictionaryId()),
               OdError_InvalidSysvarValue);
  EXPECT_TRUE(m_recorder.log.empty());
  EXPECT_EQ(second, m_pDb->getCTABLESTYLE());
}

// Making the first style of the dictionary current goes through the setter:
// it is heard and undone like any change.
TEST_F(CurrentTableStyleTest, StandardStyleIsMadeCurrentThroughTheSetter)
{
  const OdDbObjectId first = addStyle(L"First");
  addStyle(L"Later");
  enableUndo();
  m_recorder.log.clear();
  oddbEnsureStandardTableStyle(m_pDb.get());
  EXPECT_EQ(first, m_pDb->getCTABLESTYLE());
  EXPECT_EQ(kOneChange, m_recorder.log);
  m_pDb->undo();
  EXPECT_TRUE(m_pDb->getCTABLESTYLE().isNull());
}
}  // namespace current_table_style_test
