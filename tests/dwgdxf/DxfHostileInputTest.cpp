// Damaged group sequences met by the readers of objects' DXF parts: every one
// must end, with a defined error or a defined result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OdBagFiler.h"
#include "../database/DbClassesTestSupport.h"
#include "../database/XDataTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbFilerController.h"
#include "OdDbObject.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

using namespace xdata_test;

namespace dxf_hostile_test
{
enum ObjectKind
{
  kXrecord,
  kDictionary,
  kRegAppTable,
  kRegAppRecord
};

struct ChainCase
{
  const char* name;
  ObjectKind kind;
  std::vector<Group> groups;
  OdResult expected;
};

struct TextCase
{
  const char* name;
  ObjectKind kind;
  std::string bytes;
  OdResult expected;
};

class DxfHostileInput : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addObjectCoreClasses(*s_classes)
        .add<OdRxIterator>()
        .add<OdDbDictionary>()
        .add<OdDbDictionaryIterator>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbXrecordIterator>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbFiler>()
        .add<OdDbDxfFiler>()
        .add<OdDbCommonDxfFilerImpl>()
        .add<OdBagFiler>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  OdDbObjectPtr newObject(ObjectKind kind)
  {
    OdDbObjectPtr pObject;
    switch (kind)
    {
      case kXrecord:
        pObject = OdDbXrecord::createObject();
        break;
      case kDictionary:
        pObject = OdDbDictionary::createObject();
        break;
      case kRegAppTable:
        pObject = OdDbRegAppTable::createObject();
        break;
      case kRegAppRecord:
        pObject = OdDbRegAppTableRecord::createObject();
        break;
    }
    m_pDb->addObject(pObject);
    return pObject;
  }

  // dxfIn from a bag over the groups: its result, or the code of the OdError
  // it throws.
  OdResult readChain(ObjectKind kind, const std::vector<Group>& groups)
  {
    OdDbObjectPtr pObject = newObject(kind);
    OdBagFilerPtr pBag = OdBagFiler::createObject();
    OdResBufPtr pChain = chain(groups);
    pBag->attachChain(m_pDb, 33, pChain.get());
    OdResult result = eOk;
    const OdResult thrown = errorCode([&] { result = pObject->dxfIn(pBag); });
    return thrown != eOk ? thrown : result;
  }

  // dxfIn from ASCII DXF text that starts with the object's group 0.
  OdResult readText(ObjectKind kind, const std::string& bytes)
  {
    OdDbObjectPtr pObject = newObject(kind);
    m_controller.attachDatabase(33, m_pDb);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(m_input.empty() ? nullptr : &m_input[0], m_input.size());
    m_controller.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    OdResult result = eOk;
    const OdResult thrown = errorCode([&] {
      pFiler->nextGroupCode();
      result = pObject->dxfIn(pFiler);
    });
    return thrown != eOk ? thrown : result;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};
ScopedClasses* DxfHostileInput::s_classes = nullptr;

// Chains that end where a reader waited for a further group 0 or a closing
// brace: the reader stops at the end of the chain.
TEST_F(DxfHostileInput, ChainsEndingInsideAGroupSequence)
{
  const ChainCase cases[] = {
      {"reactor brace left open", kDictionary, {str(0, L"DICTIONARY"), str(102, L"{ACAD_REACTORS")}, eOk},
      {"dictionary brace left open",
       kXrecord,
       {str(0, L"XRECORD"), str(102, L"{ACAD_XDICTIONARY"), str(102, L"{ACAD_REACTORS"), str(102, L"}")},
       eOk},
      {"record without a following group 0",
       kRegAppTable,
       {str(0, L"TABLE"), str(0, L"APPID"), str(2, L"APP")},
       eBadDxfSequence},
  };
  for (const ChainCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, readChain(c.kind, c.groups));
  }
}

// Damaged text: truncation inside a group, a code line that is no number.
TEST_F(DxfHostileInput, DamagedText)
{
  const TextCase cases[] = {
      {"truncated inside a brace group", kDictionary, "  0\r\nDICTIONARY\r\n102\r\n{ACAD_REACTORS\r\n330\r\n", eEndOfFile},
      {"code line not a number", kXrecord, "  0\r\nXRECORD\r\nabc\r\nAcDbXrecord\r\n", eInvalidGroupCode},
      {"table without ENDTAB", kRegAppTable, "  0\r\nTABLE\r\n  0\r\nAPPID\r\n  2\r\nX\r\n", eEndOfFile},
  };
  for (const TextCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, readText(c.kind, c.bytes));
  }
}
}  // namespace dxf_hostile_test
