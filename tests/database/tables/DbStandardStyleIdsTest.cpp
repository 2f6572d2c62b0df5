// The standard text, dimension and multiline styles of a new drawing, their
// caches and damaged drawings; the host's repair prefix and the module's stop
// resetting the repair counters.
#include <gtest/gtest.h>

#include "../StreamClassesTestSupport.h"
#include "DbStreamClassesHook.h"
#include "DbSymbolNameRepair.h"
#include "DwgStreamClasses.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDwgModule.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"

namespace
{
using dbservices::DwgModuleFixture;

using dbservices::kDwgModuleName;

typedef dbservices::DrawingHostServices Services;

// A host whose symbol repair prefix is its own.
class PrefixServices : public Services
{
 public:
  OdString formatMessage(unsigned int formatId, va_list* argList) override
  {
    if (formatId == eMsgSymUtilRepairGeneratedPrefix) return OdString(L"$FIXED");
    return Services::formatMessage(formatId, argList);
  }
};

class StandardStyleIdsTest : public DwgModuleFixture
{
 protected:
  static OdDbObjectId recordId(const OdDbObjectId& tableId, const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
    return pTable->getRecordId(OdString(name));
  }
  static void rename(const OdDbObjectId& recordId, const wchar_t* name)
  {
    OdDbSymbolTableRecordPtr pRecord = recordId.openObjectOrThrow(kOpenForWrite);
    pRecord->setName(OdString(name));
  }
  static OdDbDictionaryPtr mlineStyles(OdDbDatabase* pDb, int mode)
  {
    OdDbDictionaryPtr pNod = pDb->getNamedObjectsDictionaryId().openObjectOrThrow();
    return pNod->getAt(OdString(L"ACAD_MLINESTYLE")).openObjectOrThrow(mode);
  }

  OdStaticRxObject<Services> m_host;
};
}  // namespace

// The text style "Standard" and the dimension style by measurement.
TEST_F(StandardStyleIdsTest, StandardStylesOfANewDrawing)
{
  struct Case
  {
    int measurement;
    const wchar_t* dimStyle;
  };
  for (const Case& c : {Case{0, L"Standard"}, Case{1, L"ISO-25"}})
  {
    SCOPED_TRACE(c.measurement);
    OdDbDatabasePtr pDb = m_host.createDatabase(true, c.measurement);
    const OdDbObjectId textStyle = recordId(pDb->getTextStyleTableId(), L"Standard");
    ASSERT_FALSE(textStyle.isNull());
    EXPECT_EQ(textStyle, pDb->standardTextStyleId());
    const OdDbObjectId dimStyle = recordId(pDb->getDimStyleTableId(), c.dimStyle);
    ASSERT_FALSE(dimStyle.isNull());
    EXPECT_EQ(dimStyle, pDb->standardDimStyleId());
    EXPECT_EQ(pDb->getCMLSTYLE(), pDb->standardMlineStyleId());
    EXPECT_FALSE(pDb->standardMlineStyleId().isNull());
  }
}

// A metric drawing without "ISO-25" has no standard dimension style and looks
// again on each call; once found, the style stays when MEASUREMENT changes.
TEST_F(StandardStyleIdsTest, DimensionStyleIsLookedUpUntilFound)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 1);
  const OdDbObjectId iso = recordId(pDb->getDimStyleTableId(), L"ISO-25");
  rename(iso, L"Mine");
  EXPECT_TRUE(pDb->standardDimStyleId().isNull());
  rename(iso, L"ISO-25");
  EXPECT_EQ(iso, pDb->standardDimStyleId());

  OdDbDatabaseImpl::getImpl(pDb)->m_MEASUREMENT = 0;
  rename(iso, L"Standard");
  EXPECT_EQ(iso, pDb->standardDimStyleId());

  // The text style likewise.
  const OdDbObjectId standard = recordId(pDb->getTextStyleTableId(), L"Standard");
  rename(standard, L"Other");
  EXPECT_TRUE(pDb->standardTextStyleId().isNull());
  rename(standard, L"Standard");
  EXPECT_EQ(standard, pDb->standardTextStyleId());
}

// The multiline style "Standard": null without such an entry, an error for a
// dictionary without entries, and a missing dictionary is made again.
TEST_F(StandardStyleIdsTest, MultilineStyleOfDamagedDrawings)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  const OdDbObjectId standard = pDb->standardMlineStyleId();
  ASSERT_FALSE(standard.isNull());

  OdDbDictionaryPtr pStyles = mlineStyles(pDb, kOpenForWrite);
  pStyles->remove(OdString(L"Standard"));
  OdDbDictionaryPtr pOther = OdDbDictionary::createObject();
  pStyles->setAt(OdString(L"Other"), pOther);
  pStyles.release();
  EXPECT_TRUE(pDb->standardMlineStyleId().isNull());

  pStyles = mlineStyles(pDb, kOpenForWrite);
  pStyles->remove(OdString(L"Other"));
  pStyles.release();
  EXPECT_EQ(eInvalidDrawing, errorCode([&] { pDb->standardMlineStyleId(); }));

  pStyles = mlineStyles(pDb, kOpenForWrite);
  pStyles->erase();
  pStyles.release();
  EXPECT_FALSE(pDb->standardMlineStyleId().isNull());
}

// Prefixed repairs take the host's message 495; the module's stop starts the
// counting again at 1.
TEST_F(StandardStyleIdsTest, RepairPrefixFromTheHostAndCountersResetByTheModule)
{
  OdStaticRxObject<PrefixServices> host;
  OdDbDatabasePtr pMine = host.createDatabase(true, 0);
  OdDbDatabasePtr pPlain = m_host.createDatabase(true, 0);
  const auto repair = [](OdDbDatabase* pDb)
  {
    OdString result;
    EXPECT_EQ(eOk, oddbRepairExtendedSymbolName(result, OdString(L"a*b"), pDb, false, L'_', true));
    return text(result);
  };
  EXPECT_EQ(L"$FIXED(1)_a_b", repair(pMine));
  EXPECT_EQ(L"$FIXED(2)_a_b", repair(pMine));
  // The plain host takes the text from the system services of this run time.
  EXPECT_EQ(L"message 495(1)_a_b", repair(pPlain));

  ASSERT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kDwgModuleName)));
  ASSERT_NE(nullptr, odrxLoadModule(OdString(kDwgModuleName), &OdDwgModule::createModule));
  EXPECT_EQ(L"$FIXED(1)_a_b", repair(pMine));
}
