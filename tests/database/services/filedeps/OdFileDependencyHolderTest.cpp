// File dependency holders: one use per named file while the owner lives in the drawing, through name changes, erase and unerase.
#include <gtest/gtest.h>

#include "FileDependencyTestSupport.h"
#include "OdDbSymbolTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdFileDependencyHolder.h"
#include "OdFileDependencyInfo.h"

namespace
{
using filedeps::FileDependencyFixture;

const OdString kFeature(L"Acad:Image");

class FileDependencyHolderTest : public FileDependencyFixture
{
 protected:
  // The use count of a file in the drawing's list; 0 when it is not listed.
  static OdInt32 uses(OdDbDatabase* pDb, const OdString& feature, const OdString& name)
  {
    OdFileDependencyInfoPtr pInfo;
    if (pDb->fileDependencyManager()->getEntry(feature, name, pInfo, true) != eOk) return 0;
    return pInfo->referenceCount;
  }
};

TEST_F(FileDependencyHolderTest, EachUseIsOneCreateAndOneErase)
{
  OdDbDatabasePtr pDrawing = newDrawing();
  OdDbDatabase* pDb = pDrawing.get();
  OdFileDependencyHolder holder(kFeature);
  EXPECT_FALSE(holder.isRegistered());

  // Named before it is in a drawing: counted once, at the first close there.
  holder.setFileName(L"a.png", nullptr, true);
  EXPECT_FALSE(holder.isRegistered());
  holder.onClose(pDb);
  holder.onClose(pDb);
  EXPECT_TRUE(holder.isRegistered());
  EXPECT_EQ(1, uses(pDb, kFeature, L"a.png"));

  // The same name again ends and begins its use: the count stays.
  holder.setFileName(L"a.png", pDb, true);
  EXPECT_EQ(1, uses(pDb, kFeature, L"a.png"));

  holder.setFileName(L"b.png", pDb, true);
  EXPECT_EQ(0, uses(pDb, kFeature, L"a.png"));
  EXPECT_EQ(1, uses(pDb, kFeature, L"b.png"));

  holder.onErase(true, pDb);
  EXPECT_FALSE(holder.isRegistered());
  EXPECT_EQ(0, uses(pDb, kFeature, L"b.png"));
  holder.onErase(false, pDb);
  EXPECT_TRUE(holder.isRegistered());
  EXPECT_EQ(1, uses(pDb, kFeature, L"b.png"));

  // Clearing the name ends its use and begins none.
  holder.setFileName(OdString(), pDb, true);
  EXPECT_EQ(0, uses(pDb, kFeature, L"b.png"));
  EXPECT_EQ(0u, pDb->fileDependencyManager()->countEntries());
  holder.onErase(true, pDb);
  holder.onClose(pDb);
  EXPECT_EQ(0u, pDb->fileDependencyManager()->countEntries());
}

TEST_F(FileDependencyHolderTest, NamesReadByOtherFilersAreNotCounted)
{
  OdDbDatabasePtr pDrawing = newDrawing();
  OdDbDatabase* pDb = pDrawing.get();
  OdFileDependencyHolder holder(kFeature);
  holder.setFileName(L"a.png", pDb, false);
  EXPECT_TRUE(holder.isRegistered());
  holder.onClose(pDb);
  EXPECT_EQ(0, uses(pDb, kFeature, L"a.png"));
}

class TextStyleDependencyTest : public FileDependencyHolderTest
{
 protected:
  OdDbObjectId addStyle(OdDbDatabase* pDb, const wchar_t* name, const wchar_t* font)
  {
    OdDbSymbolTablePtr pTable = pDb->getTextStyleTableId().openObjectOrThrow(kOpenForWrite);
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(OdString(name));
    pStyle->setFileName(OdString(font));
    return pTable->add(pStyle);
  }
  static void erase(const OdDbObjectId& id, bool erasing)
  {
    OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForWrite, true);
    ASSERT_EQ(eOk, pObject->erase(erasing));
  }
};

TEST_F(TextStyleDependencyTest, SharedFontCountsEveryStyleThroughEraseAndUnerase)
{
  OdDbDatabasePtr pDb = newDrawing(true);
  const OdString kText(L"Acad:Text");
  const OdDbObjectId first = addStyle(pDb, L"One", L"romans");
  const OdDbObjectId second = addStyle(pDb, L"Two", L"romans");
  EXPECT_EQ(2, uses(pDb, kText, L"romans.shx"));
  // Erased records stay while undo can bring them back.
  pDb->startUndoRecord();

  erase(first, true);
  EXPECT_EQ(1, uses(pDb, kText, L"romans.shx"));
  erase(first, false);
  EXPECT_EQ(2, uses(pDb, kText, L"romans.shx"));
  // Erased records stay while undo can bring them back.
  pDb->startUndoRecord();

  erase(first, true);
  erase(second, true);
  EXPECT_EQ(0, uses(pDb, kText, L"romans.shx"));
  erase(second, false);
  EXPECT_EQ(1, uses(pDb, kText, L"romans.shx"));

  {
    OdDbTextStyleTableRecordPtr pStyle = second.openObjectOrThrow(kOpenForWrite);
    pStyle->setFileName(OdString(L"simplex.shx"));
  }
  EXPECT_EQ(0, uses(pDb, kText, L"romans.shx"));
  EXPECT_EQ(1, uses(pDb, kText, L"simplex.shx"));
}
}  // namespace
