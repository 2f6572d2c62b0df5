// The file dependency list of a drawing: use counts, finding files, refreshing, walks and referenced drawings.
#include <gtest/gtest.h>

#include <algorithm>

#include "FileDependencyTestSupport.h"
#include "OdFileDependencyInfo.h"
#include "OdRxDictionary.h"

namespace
{
using filedeps::FileDependencyFixture;

const OdString kXRef(L"Acad:XRef");
const OdString kText(L"Acad:Text");
const OdString kImage(L"Acad:Image");

class FileDependencyManagerTest : public FileDependencyFixture
{
 protected:
  OdInt32 useCount(OdFileDependencyManager* pManager, const OdString& feature, const OdString& name)
  {
    OdFileDependencyInfoPtr pInfo;
    if (pManager->getEntry(feature, name, pInfo, true) != eOk) return 0;
    return pInfo->referenceCount;
  }
  // Every index of a walk, in order.
  std::vector<OdInt32> walk(OdFileDependencyManager* pManager)
  {
    std::vector<OdInt32> indices;
    for (OdInt32 index = pManager->iteratorNext(); index != 0; index = pManager->iteratorNext())
    {
      indices.push_back(index);
      if (indices.size() > 100) break;
    }
    return indices;
  }
  std::vector<OdString> walkNames(OdFileDependencyManager* pManager)
  {
    std::vector<OdString> names;
    for (OdInt32 index : walk(pManager))
    {
      OdFileDependencyInfoPtr pInfo;
      EXPECT_EQ(eOk, pManager->getEntry(index, pInfo, true));
      names.push_back(pInfo.isNull() ? OdString(L"?") : pInfo->fullFileName);
    }
    return names;
  }
};

TEST_F(FileDependencyManagerTest, NewListIsEmptyAndFirstEntryGetsIndexOne)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  ASSERT_FALSE(pManager.isNull());
  EXPECT_EQ(0u, pManager->countEntries());
  EXPECT_EQ(0, pManager->iteratorNext());
  EXPECT_EQ(1, pManager->createEntry(kText, L"a.shx", false, false));
  EXPECT_EQ(2, pManager->createEntry(kImage, L"a.shx", false, false));

  OdFileDependencyInfoPtr pInfo;
  ASSERT_EQ(eOk, pManager->getEntry(1, pInfo, true));
  EXPECT_EQ(kText, pInfo->feature);
  EXPECT_EQ(OdString(L"a.shx"), pInfo->fullFileName);
  EXPECT_TRUE(pInfo->isModified);
  EXPECT_TRUE(pInfo->fileName.isEmpty());
  EXPECT_EQ(1, pInfo->referenceCount);
}

TEST_F(FileDependencyManagerTest, UsesAreCountedByFeatureAndNameInAnyCase)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  const OdInt32 index = pManager->createEntry(kXRef, L"Plan.dwg", false, false);
  EXPECT_EQ(index, pManager->createEntry(OdString(L"ACAD:XREF"), L"plan.DWG", false, false));
  EXPECT_EQ(2, useCount(pManager, kXRef, L"plan.dwg"));
  EXPECT_EQ(index, pManager->createEntry(kXRef, L"plan.dwg", false, true));
  EXPECT_EQ(2, useCount(pManager, kXRef, L"plan.dwg"));

  EXPECT_EQ(eOk, pManager->eraseEntry(kXRef, L"plan.dwg", false));
  EXPECT_EQ(1, useCount(pManager, kXRef, L"plan.dwg"));
  EXPECT_EQ(eOk, pManager->eraseEntry(kXRef, L"plan.dwg", false));
  OdFileDependencyInfoPtr pInfo;
  EXPECT_EQ(eKeyNotFound, pManager->getEntry(kXRef, L"plan.dwg", pInfo, true));
  EXPECT_TRUE(pInfo.isNull());
  EXPECT_EQ(eKeyNotFound, pManager->eraseEntry(kXRef, L"plan.dwg", false));
  EXPECT_EQ(eInvalidIndex, pManager->eraseEntry(index, false));

  // Forced removal ignores the count; the key comes back with its old index.
  pManager->createEntry(kXRef, L"plan.dwg", false, false);
  pManager->createEntry(kXRef, L"plan.dwg", false, false);
  EXPECT_EQ(eOk, pManager->eraseEntry(index, true));
  EXPECT_EQ(eInvalidIndex, pManager->getEntry(index, pInfo, true));
  EXPECT_EQ(index, pManager->createEntry(kXRef, L"plan.dwg", false, false));
}

TEST_F(FileDependencyManagerTest, UnknownKeysAndIndicesAreRefusedWithCodes)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  m_host.files[L"a.shx"] = L"/f/a.shx";
  pManager->createEntry(kText, L"a.shx", false, false);
  OdFileDependencyInfoPtr pInfo;
  const OdInt32 badIndices[] = {0, -1, -65537, 2, 65536, 65538, 0x7FFFFFFF};
  for (OdInt32 index : badIndices)
  {
    EXPECT_EQ(eInvalidIndex, pManager->getEntry(index, pInfo, true)) << index;
    EXPECT_EQ(eInvalidIndex, pManager->updateEntry(index)) << index;
    EXPECT_EQ(eInvalidIndex, pManager->eraseEntry(index, true)) << index;
  }
  EXPECT_EQ(0, pManager->createEntry(OdString(), OdString(), false, false));
  EXPECT_EQ(eKeyNotFound, pManager->getEntry(OdString(), OdString(), pInfo, true));
  EXPECT_EQ(eKeyNotFound, pManager->getEntry(kImage, L"a.shx", pInfo, false));
  EXPECT_EQ(eKeyNotFound, pManager->updateEntry(kImage, L"a.shx"));
  EXPECT_EQ(1u, pManager->countEntries());
}

struct FoundCase
{
  const wchar_t* feature;
  const wchar_t* reference;
  const wchar_t* found;
  int hint;
  const wchar_t* fileName;
  const wchar_t* foundPath;
  const wchar_t* location;
};

TEST_F(FileDependencyManagerTest, FilesAreFoundWithTheHintOfTheirFeature)
{
  const FoundCase cases[] = {
      {L"Acad:XRef", L"c.dwg", L"/a/b/c.dwg", 5, L"c.dwg", L"/a/b/", L"/a/b/c.dwg"},
      {L"Acad:XRef", L"/a/b/c.dwg", L"/a/b/c.dwg", 5, L"c.dwg", L"", L"/a/b/c.dwg"},
      {L"Acad:Text", L"romans.shx", L"/fonts/romans.shx", 1, L"romans.shx", L"/fonts/", L"/fonts/romans.shx"},
      {L"Acad:Image", L"sub/p.png", L"/img/sub/p.png", 4, L"p.png", L"/img/sub/", L"/img/sub/p.png"},
      {L"Acad:PlotConfig", L"a.pc3", L"/plot/a.pc3", 0, L"a.pc3", L"/plot/", L"/plot/a.pc3"},
      {L"Acad:PlotStyle", L"a.ctb", L"/plot/A.ctb", 0, L"A.ctb", L"/plot/", L"/plot/A.ctb"},
  };
  for (const FoundCase& c : cases)
  {
    SCOPED_TRACE(c.reference);
    OdDbDatabasePtr pDb = newDrawing();
    OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
    m_host.files[c.reference] = c.found;
    m_host.hints.clear();
    const OdInt32 index = pManager->createEntry(c.feature, c.reference, false, false);
    OdFileDependencyInfoPtr pInfo;
    ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, false));
    ASSERT_EQ(1u, m_host.hints.size());
    EXPECT_EQ(c.hint, m_host.hints[0]);
    EXPECT_EQ(OdString(c.fileName), pInfo->fileName);
    EXPECT_EQ(OdString(c.foundPath), pInfo->foundPath);
    EXPECT_EQ(OdString(c.location), pInfo->location());
    // Once found, the file is not searched again.
    ASSERT_EQ(eOk, pManager->updateEntry(index));
    EXPECT_EQ(1u, m_host.hints.size());
    m_host.files.clear();
  }
}

TEST_F(FileDependencyManagerTest, FileThatCannotBeFoundLeavesTheList)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  m_host.files[L"here.shx"] = L"/f/here.shx";
  pManager->createEntry(kText, L"here.shx", false, false);
  const OdInt32 missing = pManager->createEntry(kText, L"gone.shx", false, false);

  OdFileDependencyInfoPtr pInfo;
  EXPECT_EQ(eOk, pManager->getEntry(missing, pInfo, true));
  EXPECT_TRUE(pInfo->fileName.isEmpty());
  EXPECT_EQ(eKeyNotFound, pManager->getEntry(missing, pInfo, false));
  EXPECT_TRUE(pInfo.isNull());
  EXPECT_EQ(1u, pManager->countEntries());
  EXPECT_EQ(eInvalidIndex, pManager->getEntry(missing, pInfo, true));

  // Counting finds every unresolved entry and drops those that are missing.
  pManager->createEntry(kImage, L"gone.png", false, false);
  pManager->createEntry(kImage, L"gone2.png", false, false);
  EXPECT_EQ(1u, pManager->countEntries());
  EXPECT_EQ(eKeyNotFound, pManager->updateEntry(kImage, L"gone.png"));
}

TEST_F(FileDependencyManagerTest, RefreshMarksChangedSizesAndUpdateClearsTheMark)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  m_host.files[L"p.png"] = L"/img/p.png";
  m_system.sizes[L"/img/p.png"] = 1000;
  const OdInt32 index = pManager->createEntry(kImage, L"p.png", true, false);

  ASSERT_EQ(eOk, pManager->updateEntry(index));
  OdFileDependencyInfoPtr pInfo;
  ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, false));
  EXPECT_FALSE(pInfo->isModified);
  EXPECT_EQ(1000, pInfo->fileSize);
  EXPECT_EQ(-1, pInfo->timestamp);

  m_system.sizes[L"/img/p.png"] = 2000;
  ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, true));
  EXPECT_FALSE(pInfo->isModified);  // cached: nothing is looked at
  ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, false));
  EXPECT_TRUE(pInfo->isModified);
  EXPECT_EQ(2000, pInfo->fileSize);
  ASSERT_EQ(eOk, pManager->updateEntry(kImage, L"p.png"));
  EXPECT_FALSE(pInfo->isModified);

  // A size that cannot be examined, or that a 32-bit field cannot hold, is -1.
  m_system.sizes[L"/img/p.png"] = OdInt64(1) << 40;
  ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, false));
  EXPECT_EQ(-1, pInfo->fileSize);
  EXPECT_TRUE(pInfo->isModified);
}

TEST_F(FileDependencyManagerTest, WalksFilterByFeatureModifiedAndGraphics)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  const wchar_t* const names[] = {L"a.shx", L"b.png", L"c.shx", L"d.png", L"gone.png"};
  for (const wchar_t* name : names)
  {
    if (OdString(name) != L"gone.png") m_host.files[name] = OdString(L"/f/") + name;
    const bool image = OdString(name).right(3) == L"png";
    pManager->createEntry(image ? kImage : kText, name, image && OdString(name) == L"b.png", false);
  }
  pManager->iteratorInitialize(OdString(), false, false, false);
  EXPECT_EQ((std::vector<OdInt32>{1, 2, 3, 4}), walk(pManager));
  EXPECT_EQ(0, pManager->iteratorNext());

  pManager->iteratorInitialize(kImage, false, false, false);
  EXPECT_EQ((std::vector<OdInt32>{2, 4}), walk(pManager));
  pManager->iteratorInitialize(OdString(L"acad:image"), false, false, false);
  EXPECT_TRUE(walk(pManager).empty());  // the feature filter compares with case
  pManager->iteratorInitialize(OdString(), false, true, false);
  EXPECT_EQ((std::vector<OdInt32>{2}), walk(pManager));

  pManager->updateEntry(3);
  pManager->iteratorInitialize(OdString(), true, false, false);
  EXPECT_EQ((std::vector<OdInt32>{1, 2, 4}), walk(pManager));
  for (OdInt32 index : {1, 2, 4}) pManager->updateEntry(index);
  pManager->iteratorInitialize(OdString(), true, false, false);
  EXPECT_TRUE(walk(pManager).empty());

  OdRxDictionaryPtr pFeatures;
  ASSERT_EQ(eOk, pManager->getFeatures(pFeatures));
  EXPECT_EQ(0u, pFeatures->idAt(kText));
  EXPECT_EQ(1u, pFeatures->idAt(kImage));
}

TEST_F(FileDependencyManagerTest, TreeWalkDescendsIntoReferencedDrawingsOnce)
{
  OdDbDatabasePtr pTop = newDrawing();
  OdDbDatabasePtr pMiddle = newDrawing();
  OdDbDatabasePtr pBottom = newDrawing();
  m_host.files = {{L"m.dwg", L"/d/m.dwg"},  {L"b.dwg", L"/d/b.dwg"}, {L"top.shx", L"/f/top.shx"},
                  {L"mid.png", L"/f/mid.png"}, {L"bot.shx", L"/f/bot.shx"}};
  m_host.drawings = {{L"/d/m.dwg", pMiddle}, {L"/d/b.dwg", pBottom}};
  OdFileDependencyManagerPtr pManager = pTop->fileDependencyManager();
  pManager->createEntry(kXRef, L"m.dwg", false, false);
  pManager->createEntry(kText, L"top.shx", false, false);
  pMiddle->fileDependencyManager()->createEntry(kXRef, L"b.dwg", false, false);
  pMiddle->fileDependencyManager()->createEntry(kImage, L"mid.png", false, false);
  pBottom->fileDependencyManager()->createEntry(kText, L"bot.shx", false, false);

  pManager->iteratorInitialize(OdString(), false, false, true);
  std::vector<OdInt32> indices = walk(pManager);
  std::vector<OdString> names;
  for (OdInt32 index : indices)
  {
    OdFileDependencyInfoPtr pInfo;
    ASSERT_EQ(eOk, pManager->getEntry(index, pInfo, true));
    names.push_back(pInfo->fullFileName);
    EXPECT_EQ(index, pInfo->index);
  }
  EXPECT_EQ((std::vector<OdString>{L"m.dwg", L"b.dwg", L"bot.shx", L"mid.png", L"top.shx"}), names);
  ASSERT_EQ(5u, indices.size());
  EXPECT_EQ(1, indices[0]);
  EXPECT_GT(indices[1], 65536);
  EXPECT_GT(indices[2], 65536);
  EXPECT_GT(indices[3], 65536);
  EXPECT_EQ(2, indices[4]);
  EXPECT_EQ((std::vector<OdString>{L"/d/m.dwg", L"/d/b.dwg"}), m_host.opened);

  // A second tree walk returns each entry and copy once.
  pManager->iteratorInitialize(OdString(), false, false, true);
  EXPECT_EQ(5u, walk(pManager).size());
  EXPECT_EQ(1, std::count(m_host.opened.begin(), m_host.opened.end(), OdString(L"/d/m.dwg")));

  // A plain walk leaves the copies out; removing them empties their slots.
  pManager->iteratorInitialize(OdString(), false, false, false);
  EXPECT_EQ((std::vector<OdString>{L"m.dwg", L"top.shx"}), walkNames(pManager));
  EXPECT_EQ(5u, pManager->countEntries());
  pManager->removeNestedEntries();
  EXPECT_EQ(2u, pManager->countEntries());
  OdFileDependencyInfoPtr pInfo;
  EXPECT_EQ(eInvalidIndex, pManager->getEntry(indices[1], pInfo, true));
}

TEST_F(FileDependencyManagerTest, TreeWalkSurvivesDrawingsThatCannotBeOpened)
{
  OdDbDatabasePtr pTop = newDrawing();
  m_host.files = {{L"m.dwg", L"/d/m.dwg"}, {L"top.shx", L"/f/top.shx"}};
  OdFileDependencyManagerPtr pManager = pTop->fileDependencyManager();
  pManager->createEntry(kXRef, L"m.dwg", false, false);
  pManager->createEntry(kText, L"top.shx", false, false);
  pManager->iteratorInitialize(OdString(), false, false, true);
  EXPECT_EQ((std::vector<OdInt32>{1, 2}), walk(pManager));
  pManager->iteratorInitialize(OdString(), false, false, true);
  EXPECT_EQ((std::vector<OdInt32>{1, 2}), walk(pManager));
  EXPECT_EQ(1u, m_host.opened.size());
}

TEST_F(FileDependencyManagerTest, TreeWalkStopsOpeningAtTheReferenceNestingLimit)
{
  // Each drawing references the next one: far deeper than drawings may nest.
  const int kChain = 40;
  std::vector<OdDbDatabasePtr> drawings;
  for (int i = 0; i < kChain; ++i)
  {
    OdString name, path;
    name.format(L"d%d.dwg", i);
    path.format(L"/chain/d%d.dwg", i);
    drawings.push_back(newDrawing());
    m_host.files[name] = path;
    m_host.drawings[path] = drawings.back();
    if (i > 0) drawings[i - 1]->fileDependencyManager()->createEntry(kXRef, name, false, false);
  }
  OdFileDependencyManagerPtr pManager = drawings[0]->fileDependencyManager();
  pManager->iteratorInitialize(OdString(), false, false, true);
  const std::vector<OdInt32> indices = walk(pManager);
  EXPECT_EQ(32u, m_host.opened.size());
  EXPECT_EQ(33u, indices.size());
}

TEST_F(FileDependencyManagerTest, CopyTakesEveryFieldAndRefusesOtherObjects)
{
  OdDbDatabasePtr pDb = newDrawing();
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  pManager->createEntry(kText, L"a.shx", false, false);
  OdFileDependencyInfoPtr pInfo;
  ASSERT_EQ(eOk, pManager->getEntry(1, pInfo, true));
  OdFileDependencyInfoPtr pCopy = OdFileDependencyInfo::createObject();
  pCopy->copyFrom(pInfo.get());
  EXPECT_EQ(pInfo->fullFileName, pCopy->fullFileName);
  EXPECT_EQ(pInfo->referenceCount, pCopy->referenceCount);
  EXPECT_THROW(pCopy->copyFrom(pDb.get()), OdError);
}
}  // namespace
