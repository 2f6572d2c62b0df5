// Groups: members and their reactors, indexes, transfer, names in the owner dictionary, audit and
// filing.
#include <vector>

#include "FiltersTestSupport.h"
#include "OdAuditInfo.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbEntity.h"
#include "OdDbGroup.h"
#include "OdDbGroupIterator.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbWblockCloneFiler.h"
#include "OdDbXlateFilerImpl.h"
#include "RxDefineMembers.h"
#include "ScriptDwgFiler.h"

namespace group_test
{
class Shape : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(Shape);
};
OdRxObjectPtr Shape::pseudoConstructor()
{
  return OdRxObjectPtr(new Shape, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(Shape, OdDbEntity)

class CountingAudit : public OdAuditInfo
{
 public:
  std::vector<std::wstring> messages;
  void printError(const OdRxObject*, const OdString& value, const OdString&,
                  const OdString& action) override
  {
    messages.push_back(text(value) + L" / " + text(action));
  }
};

class GroupTest : public FiltersTest
{
 protected:
  static void SetUpTestSuite()
  {
    registerClasses<OdDbEntity, Shape, OdDbGroup, OdDbGroupIterator, OdDbDeepCloneFiler,
                    OdDbWblockCloneFiler, OdDbXlateFilerImpl>();
  }

  void SetUp() override
  {
    FiltersTest::SetUp();
    for (int i = 0; i < 5; ++i) m_shapes.push_back(add<Shape>()->objectId());
    m_pGroups = add<OdDbDictionary>();
  }
  void TearDown() override
  {
    m_pGroups.release();
    FiltersTest::TearDown();
  }

  // A resident group stored under the name.
  OdDbGroupPtr newGroup(const OdString& name = OdString(L"G"))
  {
    OdDbGroupPtr pGroup = OdDbGroup::createObject();
    m_pGroups->setAt(name, pGroup);
    return pGroup;
  }
  // The members as letters A-E (by the order the shapes were made), "?" else.
  std::string letters(const OdDbGroup* pGroup) const
  {
    OdDbObjectIdArray ids;
    pGroup->allEntityIds(ids);
    std::string result;
    for (const OdDbObjectId& id : ids)
    {
      char letter = '?';
      for (std::size_t i = 0; i < m_shapes.size(); ++i)
        if (m_shapes[i] == id) letter = char('A' + i);
      result += letter;
    }
    return result;
  }
  bool hasGroupReactor(const OdDbObjectId& member, const OdDbGroup* pGroup) const
  {
    return OdDbObjectPtr(member.openObject(kOpenForRead, true))
        ->hasPersistentReactor(pGroup->objectId());
  }
  OdDbObjectIdArray ids(const std::string& which) const
  {
    OdDbObjectIdArray result;
    for (char c : which) result.append(m_shapes[std::size_t(c - 'A')]);
    return result;
  }

  std::vector<OdDbObjectId> m_shapes;
  OdDbDictionaryPtr m_pGroups;
};

TEST_F(GroupTest, AddingAndRemovingMembers)
{
  OdDbGroupPtr pGroup = newGroup();
  pGroup->append(m_shapes[0]);
  EXPECT_EQ(eEntityAlreadyInGroup, errorCode([&] { pGroup->append(m_shapes[0]); }));
  EXPECT_EQ(eEntityAlreadyInGroup, errorCode([&] { pGroup->append(ids("BA")); }));
  EXPECT_EQ("A", letters(pGroup));
  pGroup->append(ids("CD"));
  pGroup->prepend(m_shapes[4]);
  pGroup->insertAt(2, m_shapes[1]);
  EXPECT_EQ("EABCD", letters(pGroup));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pGroup->insertAt(6, ids("")); }));
  EXPECT_TRUE(hasGroupReactor(m_shapes[1], pGroup));

  // A removal leaves a hole that indexes skip.
  pGroup->remove(m_shapes[1]);
  EXPECT_FALSE(hasGroupReactor(m_shapes[1], pGroup));
  EXPECT_EQ(4u, pGroup->numEntities());
  OdUInt32 index = 0;
  pGroup->getIndex(m_shapes[2], index);
  EXPECT_EQ(2u, index);
  EXPECT_EQ(eEntityNotInGroup, errorCode([&] { pGroup->remove(m_shapes[1]); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pGroup->remove(OdDbObjectId()); }));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pGroup->removeAt(4); }));
  EXPECT_EQ(eEntityAlreadyInGroup, errorCode([&] { pGroup->replace(m_shapes[0], m_shapes[0]); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { pGroup->removeAt(2, ids("A")); }));
  pGroup->removeAt(1, ids("D"));
  EXPECT_EQ("EAC", letters(pGroup));
  pGroup->replace(m_shapes[2], m_shapes[1]);
  EXPECT_EQ("EAB", letters(pGroup));
  EXPECT_TRUE(hasGroupReactor(m_shapes[1], pGroup));
  EXPECT_FALSE(hasGroupReactor(m_shapes[2], pGroup));

  // An erased member stops being valid and comes back with its unerase.
  static_cast<OdDbStub*>(m_shapes[0])->setFlags(OdDbStub::kErased);
  EXPECT_EQ("EB", letters(pGroup));
  static_cast<OdDbStub*>(m_shapes[0])->clearFlags(OdDbStub::kErased);

  std::string walked;
  for (OdDbGroupIteratorPtr pIter = pGroup->newIterator(); !pIter->done(); pIter->next())
    walked += char('A' + (pIter->objectId() == m_shapes[4]   ? 4
                          : pIter->objectId() == m_shapes[0] ? 0
                                                             : 1));
  EXPECT_EQ("EAB", walked);

  pGroup->clear();
  EXPECT_EQ(0u, pGroup->numEntities());
  EXPECT_FALSE(hasGroupReactor(m_shapes[4], pGroup));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pGroup->remove(ids("A")); }));
}

TEST_F(GroupTest, Transfer)
{
  struct Case
  {
    OdUInt32 from, to, count;
    const char* result;
  };
  const Case cases[] = {{0, 3, 1, "DBCAE"},
                        {0, 1, 2, "CABDE"},
                        {3, 0, 2, "DECAB"},
                        {1, 1, 3, "ABCDE"},
                        {2, 0, 1, "CBADE"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.result);
    OdDbGroupPtr pGroup = OdDbGroup::createObject();
    pGroup->append(ids("ABCDE"));
    pGroup->transfer(c.from, c.to, c.count);
    EXPECT_EQ(c.result, letters(pGroup));
  }
  OdDbGroupPtr pGroup = OdDbGroup::createObject();
  pGroup->append(ids("ABC"));
  EXPECT_EQ(eInvalidIndex, errorCode([&] { pGroup->transfer(0, 2, 2); }));
}

TEST_F(GroupTest, NewGroupJoinsItsMembersWhenClosed)
{
  OdDbGroupPtr pGroup = OdDbGroup::createObject();
  pGroup->append(ids("AB"));
  const OdDbObjectId groupId = m_pGroups->setAt(L"Late", pGroup);
  EXPECT_FALSE(OdDbObjectPtr(m_shapes[0].openObject())->hasPersistentReactor(groupId));
  pGroup.release();
  EXPECT_TRUE(OdDbObjectPtr(m_shapes[0].openObject())->hasPersistentReactor(groupId));

  // A copy of a member does not join the group.
  OdDbGroupPtr pOpen = groupId.openObject();
  OdDbObjectPtr pCopy = add<Shape>();
  pCopy->addPersistentReactor(groupId);
  pOpen->copied(OdDbObjectPtr(m_shapes[0].openObject()), pCopy);
  EXPECT_FALSE(pCopy->hasPersistentReactor(groupId));
}

TEST_F(GroupTest, NamesInTheOwnerDictionary)
{
  OdDbGroupPtr pLoose = OdDbGroup::createObject();
  EXPECT_EQ(L"*A", text(pLoose->name()));
  OdDbGroupPtr pGroup = newGroup(L"Doors");
  EXPECT_EQ(L"Doors", text(pGroup->name()));
  pGroup->setName(L"Windows");
  EXPECT_EQ(L"Windows", text(pGroup->name()));
  EXPECT_FALSE(pGroup->isAnonymous());
  pGroup->setName(L"*X");
  EXPECT_TRUE(pGroup->isAnonymous());
  EXPECT_EQ(L"*A1", text(pGroup->name()));
  pGroup->setName(L"*Y");
  EXPECT_EQ(L"*A1", text(pGroup->name()));

  OdDbGroupPtr pOther = newGroup(L"Walls");
  pOther->setAnonymous();
  EXPECT_EQ(L"*A2", text(pOther->name()));
  EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pLoose->setName(L"x"); }));
}

TEST_F(GroupTest, AuditRestoresLostReactors)
{
  OdDbGroupPtr pGroup = newGroup();
  pGroup->append(ids("AB"));
  OdDbObjectPtr(m_shapes[1].openObject(kOpenForWrite))->removePersistentReactor(pGroup->objectId());
  OdDbObjectPtr(m_shapes[0].openObject(kOpenForWrite))->addPersistentReactor(m_pGroups->objectId());
  // An entry that is no entity is reported and, when fixing, cleared.
  OdDbObjectIdArray stranger;
  stranger.append(m_pGroups->objectId());
  pGroup->append(stranger);

  CountingAudit audit;
  audit.setFixErrors(true);
  pGroup->audit(&audit);
  EXPECT_EQ(2, audit.numErrors());
  EXPECT_EQ(2, audit.numFixes());
  ASSERT_EQ(2u, audit.messages.size());
  EXPECT_NE(std::wstring::npos,
            audit.messages[0].find(L"does not have group as persistent reactor"));
  EXPECT_NE(std::wstring::npos, audit.messages[1].find(L"Entry object"));
  EXPECT_TRUE(hasGroupReactor(m_shapes[1], pGroup));
  EXPECT_EQ("AB", letters(pGroup));
}

TEST_F(GroupTest, Filing)
{
  OdDbGroupPtr pGroup = newGroup();
  pGroup->setDescription(L"Front");
  pGroup->setSelectable(false);
  pGroup->append(ids("ABC"));
  pGroup->remove(m_shapes[1]);

  OdBinaryData copy = writeStream(pGroup, OdDbFiler::kCopyFiler);
  OdDbGroupPtr pCopy = OdDbGroup::createObject();
  readStream(pCopy, copy, OdDbFiler::kCopyFiler);
  EXPECT_EQ("AC", letters(pCopy));
  EXPECT_EQ(L"Front", text(pCopy->description()));
  EXPECT_FALSE(pCopy->isSelectable());

  OdBinaryData file = writeFile(pGroup);
  OdDbGroupPtr pLoaded = newGroup(L"Loaded");
  readFile(pLoaded, file);
  EXPECT_EQ("AC", letters(pLoaded));

  const std::string dxf = writeDxf(pGroup);
  EXPECT_TRUE(contains(
      dxf, "100\r\nAcDbGroup\r\n300\r\nFront\r\n 70\r\n     0\r\n 71\r\n     0\r\n340\r\n" +
               handleOf(m_shapes[0]) + "\r\n340\r\n" + handleOf(m_shapes[2]) + "\r\n"))
      << dxf;

  // DXF: a repeated member is kept once; selectable is any non-zero value.
  OdDbGroupPtr pRead = newGroup(L"Read");
  const std::string a = handleOf(m_shapes[0]);
  EXPECT_EQ(eOk, readDxf(pRead, "  0\nGROUP\n100\nAcDbGroup\n300\nX\n 70\n1\n 71\n-1\n340\n" + a +
                                    "\n340\n" + a + "\n  0\nEOF\n"));
  EXPECT_EQ("A", letters(pRead));
  EXPECT_TRUE(pRead->isSelectable());
  EXPECT_TRUE(pRead->isAnonymous());

  // DWG: a selectable value of -1 reads as false; damaged counts are errors.
  OdDbGroupPtr pScripted = OdDbGroup::createObject();
  ScriptDwgFiler filer;
  filer.values = {0, 0, 0, 0, -1, 0};
  EXPECT_EQ(eOk, pScripted->readDwgFields(&filer));
  EXPECT_FALSE(pScripted->isSelectable());
  for (double count : {-2.0, 2147483647.0})
  {
    filer.values = {0, 0, 0, 0, 1, count};
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pScripted->readDwgFields(&filer); }));
  }
}
TEST_F(GroupTest, ClonesAreAnonymousAndMarkedByContext)
{
  OdDbGroupPtr pGroup = newGroup(L"Named");
  pGroup->append(ids("A"));
  const OdDbObjectId groupId = pGroup->objectId();
  pGroup.release();
  OdDbGroupPtr pSource = groupId.openObject();

  {
    OdStaticRxObject<OdDbIdMappingImpl> deepMap(2, 1, false, m_pDb, m_pDb);
    OdDbGroupPtr pDeep = pSource->deepClone(deepMap, nullptr, true);
    ASSERT_FALSE(pDeep.isNull());
    EXPECT_FALSE(pDeep->isWblockMarked());
    OdDbIdPair pair(groupId, pDeep->objectId(), true);
    pDeep->appendToOwner(pair, m_pGroups, deepMap);
    EXPECT_TRUE(pDeep->isAnonymous());
    EXPECT_EQ(L"*A1", text(m_pGroups->nameAt(pDeep->objectId())));
    EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pDeep->appendToOwner(pair, pDeep, deepMap); }));
  }
  for (OdInt32 context : {3, 9, 2})
  {
    SCOPED_TRACE(context);
    OdStaticRxObject<OdDbIdMappingImpl> map(context, 1, false, m_pDb, m_pDb);
    OdDbGroupPtr pCopy = pSource->wblockClone(map, nullptr, true);
    ASSERT_FALSE(pCopy.isNull());
    EXPECT_EQ(context != 2, pCopy->isWblockMarked());
  }
}
}  // namespace group_test
