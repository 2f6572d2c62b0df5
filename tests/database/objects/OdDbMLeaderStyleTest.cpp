// Multileader styles: default sets, angle steps, attachment sides, names, the
// changed flag and the audit.
#include <gtest/gtest.h>

#include <cmath>

#include "DbClassesTestSupport.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbTextStyleTable.h"
#include "OdDbDictionary.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbMLeaderStyleImpl.h"
#include "OdError.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "DbSymbolTableXData.h"

namespace mleader_style_test
{
class AuditLog : public OdAuditInfo
{
 public:
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    m_lines.push_back(value + L"|" + validation + L"|" + defaultValue);
  }
  std::vector<OdString> m_lines;
};

class MLeaderStyleTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    addDictionaryClasses(m_classes)
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbMLeaderStyle>();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    OdDbLinetypeTableRecordPtr pByBlock = OdDbLinetypeTableRecord::createObject();
    pByBlock->setName(OdString(L"ByBlock"));
    m_byBlock = pLinetypes->add(pByBlock);
    OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
    pImpl->m_textStyleTableId = m_pDb->addObject(pStyles);
    m_pDict = OdDbDictionary::createObject();
    m_pDb->addObject(m_pDict);
  }
  void TearDown() override
  {
    m_pDict.release();
    m_pDb.release();
  }
  OdDbMLeaderStylePtr resident(const wchar_t* name)
  {
    OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
    m_pDict->setAt(OdString(name), pStyle);
    return pStyle;
  }

  ScopedClasses m_classes;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_byBlock;
  OdDbDictionaryPtr m_pDict;
};

TEST_F(MLeaderStyleTest, DefaultSetsByResidenceAndMeasurement)
{
  struct Sizes
  {
    const char* name;
    double landingGap, doglegLength, arrowSize, textHeight, alignSpace, breakSize;
  };
  const Sizes created = {"new", 0.4, 2.0, 0.18, 0.2, 5.0, 0.125};
  const Sizes imperial = {"imperial", 0.09, 0.36, 0.18, 0.18, 0.18, 0.125};
  const Sizes metric = {"metric", 2.0, 8.0, 4.0, 4.0, 4.0, 3.75};
  auto expectSizes = [](const OdDbMLeaderStyle* p, const Sizes& s) {
    EXPECT_DOUBLE_EQ(s.landingGap, p->landingGap()) << s.name;
    EXPECT_DOUBLE_EQ(s.doglegLength, p->doglegLength()) << s.name;
    EXPECT_DOUBLE_EQ(s.arrowSize, p->arrowSize()) << s.name;
    EXPECT_DOUBLE_EQ(s.textHeight, p->textHeight()) << s.name;
    EXPECT_DOUBLE_EQ(s.alignSpace, p->alignSpace()) << s.name;
    EXPECT_DOUBLE_EQ(s.breakSize, p->breakSize()) << s.name;
  };
  OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
  expectSizes(pStyle, created);
  EXPECT_EQ(OdDb::kLnWtByBlock, pStyle->leaderLineWeight());
  EXPECT_EQ(OdCmEntityColor::kByBlock, pStyle->textColor().colorMethod());
  EXPECT_EQ(9, pStyle->textAttachmentType(3));
  // Not yet resident: still the new sizes, whatever MEASUREMENT says.
  pStyle->setDatabaseDefaults(m_pDb);
  expectSizes(pStyle, created);

  m_pDict->setAt(OdString(L"S"), pStyle);
  pStyle->setDescription(OdString(L"kept"));
  pStyle->setDatabaseDefaults();
  expectSizes(pStyle, m_pDb->getMEASUREMENT() == 0 ? imperial : metric);
  EXPECT_EQ(m_byBlock, pStyle->leaderLineTypeId());
  EXPECT_EQ(L"kept", std::wstring(pStyle->description().c_str()));
  OdDbMLeaderStyleImpl::getImpl(pStyle)->setDefaults(1, false);
  expectSizes(pStyle, metric);
  OdDbMLeaderStyleImpl::getImpl(pStyle)->setDefaults(0, false);
  expectSizes(pStyle, imperial);

  // No database at all.
  EXPECT_THROW(OdDbMLeaderStyle::createObject()->setDatabaseDefaults(), OdError);
}

TEST_F(MLeaderStyleTest, AngleStepsAndAttachmentSides)
{
  OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
  for (OdUInt32 steps = 0; steps <= 12; ++steps)
  {
    pStyle->setFirstSegmentAngleConstraint(steps);
    EXPECT_EQ(steps, pStyle->firstSegmentAngleConstraint());
  }
  pStyle->setSecondSegmentAngleConstraint(3);
  EXPECT_NEAR(3.141592653589793 / 4, OdDbMLeaderStyleImpl::getImpl(pStyle)->m_secondSegmentAngleConstraint,
              1e-15);
  pStyle->setSecondSegmentAngleConstraint(13);
  EXPECT_EQ(0, pStyle->secondSegmentAngleConstraint());
  // A stored angle from a file that is no step at all reads 0.
  OdDbMLeaderStyleImpl::getImpl(pStyle)->m_firstSegmentAngleConstraint = std::nan("");
  EXPECT_EQ(0, pStyle->firstSegmentAngleConstraint());

  const OdInt16 types[] = {3, 4, 5, 6};
  for (int side = 1; side <= 4; ++side) pStyle->setTextAttachmentType(types[side - 1], side);
  for (int side = 1; side <= 4; ++side) EXPECT_EQ(types[side - 1], pStyle->textAttachmentType(side));
  for (int side : {0, 5})
  {
    EXPECT_THROW(pStyle->textAttachmentType(side), OdError) << side;
    EXPECT_THROW(pStyle->setTextAttachmentType(1, side), OdError) << side;
  }
}

TEST_F(MLeaderStyleTest, ChangedFlagFollowsWhatMultileadersTakeOver)
{
  OdDbMLeaderStylePtr pStyle = resident(L"S");
  OdDbMLeaderStyleImpl* pImpl = OdDbMLeaderStyleImpl::getImpl(pStyle);
  EXPECT_FALSE(oddbMLeaderStyleChanged(pStyle));
  pStyle->setContentType(1);
  pStyle->setMaxLeaderPoints(4);
  pStyle->setBreakSize(1.0);
  pStyle->setDescription(OdString(L"x"));
  EXPECT_FALSE(oddbMLeaderStyleChanged(pStyle));
  pStyle->setTextColor(OdCmColor(OdCmEntityColor::kByLayer));
  EXPECT_TRUE(oddbMLeaderStyleChanged(pStyle));
  pImpl->setModifiedNotified(true);
  EXPECT_TRUE(oddbMLeaderStyleChanged(pStyle));
  pImpl->setModifiedNotified(false);
  EXPECT_FALSE(oddbMLeaderStyleChanged(pStyle));
  EXPECT_FALSE(oddbMLeaderStyleChanged(nullptr));
  EXPECT_FALSE(oddbMLeaderStyleChanged(m_pDict));
}

TEST_F(MLeaderStyleTest, NamesAreDictionaryKeys)
{
  OdDbMLeaderStylePtr pLoose = OdDbMLeaderStyle::createObject();
  try
  {
    pLoose->name();
    ADD_FAILURE() << "a style without owner has no name";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eOwnerNotSet, error.code());
  }

  OdDbMLeaderStylePtr pStyle = resident(L"First");
  resident(L"Second");
  EXPECT_EQ(L"First", std::wstring(pStyle->name().c_str()));
  const struct
  {
    OdString name;
    bool accepted;
  } cases[] = {{OdString(L"First"), false},   // its own name is taken
               {OdString(L"Second"), false},  // so is another style's
               {OdString(), false},
               {OdString(L"a,b"), false},
               {OdString(L"a\\b"), false},
               {OdString(L"a|b"), false},
               {OdString(L'n', 254), true},
               {OdString(L'm', 255), false},
               {OdString(L"Renamed"), true}};
  for (const auto& c : cases)
  {
    const OdString before = pStyle->name();
    if (c.accepted)
    {
      EXPECT_NO_THROW(pStyle->setName(c.name));
      EXPECT_EQ(std::wstring(c.name.c_str()), std::wstring(pStyle->name().c_str()));
    }
    else
    {
      EXPECT_THROW(pStyle->setName(c.name), OdError) << c.name.c_str();
      EXPECT_EQ(std::wstring(before.c_str()), std::wstring(pStyle->name().c_str()));
    }
  }
}

TEST_F(MLeaderStyleTest, ColoursFromDxfIntegers)
{
  const struct
  {
    OdUInt32 value;
    OdCmEntityColor::ColorMethod method;
  } cases[] = {{0xC2102030u, OdCmEntityColor::kByColor},  {0xC1000000u, OdCmEntityColor::kByBlock},
               {0xC3000005u, OdCmEntityColor::kByACI},    
               {0xC8000000u, OdCmEntityColor::kNone},     {0xC4000007u, OdCmEntityColor::kByLayer},
               {0x00000001u, OdCmEntityColor::kByLayer},  {0xFFFFFFFFu, OdCmEntityColor::kByLayer}};
  for (const auto& c : cases)
  {
    OdCmColor color(OdCmEntityColor::kByBlock);
    oddbSetColorFromDxfInt32(c.value, color);
    EXPECT_EQ(c.method, color.colorMethod()) << std::hex << c.value;
  }
}

TEST_F(MLeaderStyleTest, AuditRepairsLeaderPointCounts)
{
  for (OdInt32 count : {6000, -1, 5000})
  {
    OdDbMLeaderStylePtr pStyle = resident(L"S");
    pStyle->setMaxLeaderPoints(count);
    AuditLog audit;
    audit.setFixErrors(true);
    OdDbMLeaderStyleImpl::getImpl(pStyle)->audit(&audit);
    const bool bad = count != 5000;
    EXPECT_EQ(bad ? 1 : 0, audit.numErrors()) << count;
    EXPECT_EQ(bad ? 1 : 0, audit.numFixes()) << count;
    EXPECT_EQ(bad ? 2 : count, pStyle->maxLeaderPoints()) << count;
    if (bad)
    {
      OdString expected;
      expected.format(L"Segments amount %d|Not 0..5000|Set to 2", int(count));
      ASSERT_EQ(1u, audit.m_lines.size());
      EXPECT_EQ(std::wstring(expected.c_str()), std::wstring(audit.m_lines[0].c_str()));
    }
  }
}
}  // namespace mleader_style_test

namespace mleader_style_test
{
class MLeaderStyleRoundTripTest : public MLeaderStyleTest
{
 protected:
  void SetUp() override
  {
    m_classes.add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>();
    MLeaderStyleTest::SetUp();
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_regAppTableId = m_pDb->addObject(pApps);
  }
  void TearDown() override
  {
    MLeaderStyleTest::TearDown();
    odSetXDataSymbolTables(nullptr);
  }
  static OdDbMLeaderStyleImpl* impl(const OdDbMLeaderStyle* pStyle) { return OdDbMLeaderStyleImpl::getImpl(pStyle); }
  // The codes and texts of the round-trip record, or empty without one.
  static std::vector<std::wstring> record(const OdDbObject* pObject)
  {
    std::vector<std::wstring> items;
    OdDbDictionaryPtr pExt = pObject->extensionDictionary().openObject();
    if (pExt.isNull()) return items;
    OdDbXrecordPtr pRecord = pExt->getAt(OdString(L"ACAD_XREC_ROUNDTRIP")).openObject();
    if (pRecord.isNull()) return items;
    for (OdResBufPtr p = pRecord->resBufChain(); !p.isNull(); p = p->next())
    {
      OdString text;
      if (p->restype() == 102)
        text = p->getString();
      else if (p->restype() == 298)
        text = p->getBool() ? L"true" : L"false";
      else
        text.format(L"%d", int(p->getInt16()));
      OdString line;
      line.format(L"%d %ls", p->restype(), text.c_str());
      items.push_back(line.c_str());
    }
    return items;
  }
};

TEST_F(MLeaderStyleRoundTripTest, OlderVersionsCarryWhatTheyCannotHold)
{
  OdDbMLeaderStylePtr pStyle = resident(L"S");
  // Defaults need no record.
  EXPECT_EQ(eOk, impl(pStyle)->downgradeForSave(pStyle, 0, 29));
  EXPECT_TRUE(record(pStyle).empty());
  // Version 29 keeps the attachments itself: only the 2012 block.
  pStyle->setTextAttachmentDirection(1);
  pStyle->setExtendLeaderToText(true);
  EXPECT_EQ(eOk, impl(pStyle)->downgradeForSave(pStyle, 0, 29));
  EXPECT_EQ(std::vector<std::wstring>({L"102 ACAD_ROUNDTRIP_2012_MLEADER_STYLE", L"298 true"}), record(pStyle));
  // Newer versions hold everything.
  OdDbMLeaderStylePtr pOther = resident(L"T");
  pOther->setExtendLeaderToText(true);
  EXPECT_EQ(eOk, impl(pOther)->downgradeForSave(pOther, 0, 31));
  EXPECT_TRUE(record(pOther).empty());
}

TEST_F(MLeaderStyleRoundTripTest, LoadTakesTheCarriedValuesBack)
{
  OdDbMLeaderStylePtr pStyle = resident(L"S");
  const struct
  {
    int code;
    const wchar_t* text;
    OdInt16 value;
  } items[] = {{102, L"ACAD_ROUNDTRIP_2012_MLEADER_STYLE", 0}, {298, nullptr, 1},
               {102, L"ACAD_ROUNDTRIP_2010_MLEADER_STYLE", 0}, {272, nullptr, 1},
               {273, nullptr, 2}, {274, nullptr, 3}, {70, nullptr, 7}};
  OdResBufPtr pHead;
  OdResBuf* pLast = nullptr;
  for (const auto& item : items)
  {
    OdResBufPtr p = OdResBuf::newResBuf(item.code);
    if (item.text)
      p->setString(OdString(item.text));
    else if (item.code == 298)
      p->setBool(item.value != 0);
    else
      p->setInt16(item.value);
    if (pLast)
      pLast->setNext(p.get());
    else
      pHead = p;
    pLast = p.get();
  }
  pStyle->getOrCreateXrecord(OdString(L"ACAD_XREC_ROUNDTRIP"))->setResBufChain(pHead);
  EXPECT_EQ(eOk, impl(pStyle)->upgradeAfterLoad(pStyle, 0, 25));
  EXPECT_TRUE(pStyle->extendLeaderToText());
  EXPECT_EQ(1, pStyle->textAttachmentDirection());
  EXPECT_EQ(2, pStyle->textAttachmentType(4));
  EXPECT_EQ(3, pStyle->textAttachmentType(3));
  // The record and the dictionary that held only it are gone.
  EXPECT_TRUE(record(pStyle).empty());
  EXPECT_TRUE(pStyle->extensionDictionary().isNull() || pStyle->extensionDictionary().isErased());
  // Loading sets values, not the changed flag.
  EXPECT_FALSE(oddbMLeaderStyleChanged(pStyle));
}

TEST_F(MLeaderStyleRoundTripTest, UnknownBlocksAreLeftAlone)
{
  OdDbMLeaderStylePtr pStyle = resident(L"S");
  OdResBufPtr pHead = OdResBuf::newResBuf(102);
  pHead->setString(OdString(L"SOMEONE_ELSES_BLOCK"));
  OdResBufPtr pValue = OdResBuf::newResBuf(272);
  pValue->setInt16(1);
  pHead->setNext(pValue.get());
  pStyle->getOrCreateXrecord(OdString(L"ACAD_XREC_ROUNDTRIP"))->setResBufChain(pHead);
  EXPECT_EQ(eOk, impl(pStyle)->upgradeAfterLoad(pStyle, 0, 25));
  EXPECT_EQ(0, pStyle->textAttachmentDirection());
  EXPECT_EQ(2u, record(pStyle).size());

  // The oldest versions cannot hold a style at all.
  const OdDbObjectId id = pStyle->objectId();
  EXPECT_EQ(eOk, impl(pStyle)->downgradeForSave(pStyle, 0, 16));
  pStyle.release();
  EXPECT_TRUE(id.isErased());
}
}  // namespace mleader_style_test
