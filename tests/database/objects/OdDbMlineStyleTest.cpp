// Multiline styles: the element order, the name rule and its repair, the audit and the standard
// style.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DbDatabaseAccessors.h"
#include "DbPendingSubsystems.h"
#include "ObjectsTestSupport.h"
#include "OdDbIdMapping.h"
#include "OdDbMlineStyle.h"
#include "OdDbMlineStyleImpl.h"
#include "OdStaticRxObject.h"

namespace mline_style_test
{
using objects_test::Findings;

const double kHalfPi = 1.5707963267948966;

class MlineStyleTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbMlineStyle>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  std::vector<double> offsets(const OdDbMlineStyle* pStyle) const
  {
    std::vector<double> result;
    for (int i = 0; i < pStyle->numElements(); ++i)
    {
      double offset = 0;
      OdCmColor color;
      OdDbObjectId linetype;
      pStyle->getElementAt(i, offset, color, linetype);
      result.push_back(offset);
    }
    return result;
  }
  // A style in the "ACAD_MLINESTYLE" dictionary under the key.
  OdDbMlineStylePtr addStyle(const wchar_t* key)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->setAt(key, pStyle);
    return pStyle;
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* MlineStyleTest::s_classes = nullptr;
}  // namespace mline_style_test

using namespace mline_style_test;

TEST_F(MlineStyleTest, ANewStyleHasTheDocumentedDefaults)
{
  OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
  EXPECT_TRUE(pStyle->name().isEmpty());
  EXPECT_TRUE(pStyle->fillColor().isByLayer());
  EXPECT_DOUBLE_EQ(pStyle->startAngle(), kHalfPi);
  EXPECT_DOUBLE_EQ(pStyle->endAngle(), kHalfPi);
  EXPECT_FALSE(pStyle->filled());
  EXPECT_EQ(pStyle->numElements(), 0);
  // reset differs from construction in the fill colour.
  pStyle->setName(L"X");
  pStyle->addElement(1.0, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
  pStyle->setStartSquareCap(true);
  pStyle->reset();
  EXPECT_TRUE(pStyle->fillColor().isByBlock());
  EXPECT_TRUE(pStyle->name().isEmpty());
  EXPECT_EQ(pStyle->numElements(), 0);
  EXPECT_FALSE(pStyle->startSquareCap());
}

TEST_F(MlineStyleTest, AddedElementsStayInDescendingOrderOfOffset)
{
  const struct
  {
    std::vector<double> added;
    std::vector<int> indexes;
    std::vector<double> order;
  } cases[] = {
      {{0, 0.5, -0.5}, {0, 0, 2}, {0.5, 0, -0.5}},
      {{-0.5, 0.5, 0}, {0, 0, 1}, {0.5, 0, -0.5}},
      {{0.5, -0.5, 0}, {0, 1, 1}, {0.5, 0, -0.5}},
      {{0.5, 0.5}, {0, 0}, {0.5, 0.5}},
  };
  for (const auto& c : cases)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    std::vector<int> indexes;
    for (double offset : c.added)
      indexes.push_back(
          pStyle->addElement(offset, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId()));
    EXPECT_EQ(indexes, c.indexes);
    EXPECT_EQ(offsets(pStyle), c.order);
  }
  // An equal offset goes before the element already there.
  OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
  OdCmColor red;
  red.setColorIndex(1);
  pStyle->addElement(0.5, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
  EXPECT_EQ(pStyle->addElement(0.5, red, m_drawing.m_dashed), 0);
  double offset = 0;
  OdCmColor color;
  OdDbObjectId linetype;
  pStyle->getElementAt(0, offset, color, linetype);
  EXPECT_EQ(color.colorIndex(), 1);
  EXPECT_EQ(linetype, m_drawing.m_dashed);
}

TEST_F(MlineStyleTest, SetElementReinsertsAndBadIndexesChangeNothing)
{
  OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
  for (double offset : {0.5, 0.0, -0.5})
    pStyle->addElement(offset, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
  pStyle->setElement(0, -1.0, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
  EXPECT_EQ(offsets(pStyle), (std::vector<double>{0, -0.5, -1}));
  double offset = 0;
  OdCmColor color;
  OdDbObjectId linetype;
  for (int bad : {3, -1, 100})
  {
    EXPECT_EQ(errorCode([&] { pStyle->getElementAt(bad, offset, color, linetype); }),
              eInvalidIndex);
    EXPECT_EQ(errorCode([&] { pStyle->setElement(bad, 2.0, color, linetype); }), eInvalidIndex);
    EXPECT_EQ(errorCode([&] { pStyle->removeElementAt(bad); }), eInvalidIndex);
  }
  EXPECT_EQ(offsets(pStyle), (std::vector<double>{0, -0.5, -1}));
  pStyle->removeElementAt(0);
  EXPECT_EQ(offsets(pStyle), (std::vector<double>{-0.5, -1}));
}

TEST_F(MlineStyleTest, TheNameRuleAcceptsAtMost31CharactersWithoutBlanks)
{
  const struct
  {
    OdString name;
    bool accepted;
  } cases[] = {
      {OdString(), true},
      {OdString(L"Standard"), true},
      {OdString(std::wstring(31, L'a').c_str()), true},
      {OdString(std::wstring(32, L'a').c_str()), false},
      {OdString(L"two words"), false},
      {OdString(L" lead"), false},
      {OdString(std::wstring(70000, L'a').c_str()), false},
  };
  for (const auto& c : cases)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    pStyle->setName(L"Before");
    EXPECT_EQ(errorCode([&] { pStyle->setName(c.name); }), c.accepted ? eOk : eInvalidInput);
    EXPECT_EQ(text(pStyle->name()), c.accepted ? text(c.name) : L"Before");
  }
}

TEST_F(MlineStyleTest, SetNameLeavesTheDictionaryKeyAlone)
{
  OdDbMlineStylePtr pStyle = addStyle(L"Key");
  pStyle->setName(L"Other");
  EXPECT_FALSE(m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->getAt(L"Key").isNull());
}

// The audit's angle bounds are 10 and 170 degrees, both allowed.
TEST_F(MlineStyleTest, AuditReportsCapAnglesOutsideTenTo170Degrees)
{
  const struct
  {
    double startDegrees, endDegrees;
    std::vector<std::wstring> findings;
  } cases[] = {
      {10, 170, {}},
      {5, 90, {L"Start angle 5 / Not 10.000000..170.000000 degrees / Set to 90.000000 degrees"}},
      {90, 171, {L"End angle 171 / Not 10.000000..170.000000 degrees / Set to 90.000000 degrees"}},
  };
  for (bool fixing : {false, true})
    for (const auto& c : cases)
    {
      OdDbMlineStylePtr pStyle = addStyle(L"Angles");
      pStyle->addElement(0, OdCmColor(OdCmEntityColor::kByLayer), m_drawing.m_byLayer);
      pStyle->setStartAngle(c.startDegrees * kHalfPi / 90);
      pStyle->setEndAngle(c.endDegrees * kHalfPi / 90);
      Findings findings;
      findings.setFixErrors(fixing);
      pStyle->audit(&findings);
      EXPECT_EQ(findings.values, c.findings);
      EXPECT_EQ(findings.numErrors(), int(c.findings.size()));
      EXPECT_EQ(findings.numFixes(), fixing ? int(c.findings.size()) : 0);
      const bool repaired = fixing && !c.findings.empty();
      EXPECT_EQ(std::fabs(pStyle->startAngle() - kHalfPi) < 1e-12,
                repaired || c.startDegrees == 90);
      EXPECT_EQ(std::fabs(pStyle->endAngle() - kHalfPi) < 1e-12, repaired || c.endDegrees == 90);
    }
}

TEST_F(MlineStyleTest, AuditRepairsEmptyStylesAndBadLinetypes)
{
  for (bool fixing : {false, true})
  {
    SCOPED_TRACE(fixing);
    OdDbMlineStylePtr pEmpty = addStyle(L"Empty");
    Findings findings;
    findings.setFixErrors(fixing);
    pEmpty->audit(&findings);
    EXPECT_EQ(findings.values,
              std::vector<std::wstring>{L"Segments amount 0 / Not 1..16 / Set to 1"});
    ASSERT_EQ(pEmpty->numElements(), fixing ? 1 : 0);
    if (fixing)
    {
      double offset = 1;
      OdCmColor color;
      OdDbObjectId linetype;
      pEmpty->getElementAt(0, offset, color, linetype);
      EXPECT_EQ(offset, 0.0);
      EXPECT_TRUE(color.isByLayer());
      EXPECT_EQ(linetype, m_drawing.m_byLayer);
    }

    // Colours cannot hold an index outside 0..256, so only the linetype of
    // element 1 is bad here.
    OdDbMlineStylePtr pBad = addStyle(L"Bad");
    pBad->addElement(0.5, OdCmColor(OdCmEntityColor::kByLayer), m_drawing.m_dashed);
    pBad->addElement(0, OdCmColor(OdCmEntityColor::kByBlock), OdDbObjectId());
    Findings bad;
    bad.setFixErrors(fixing);
    pBad->audit(&bad);
    EXPECT_EQ(bad.values,
              std::vector<std::wstring>{L"Element(1) lineType Id (0) / Invalid / ByLayer"});
    EXPECT_EQ(bad.numErrors(), 1);
    double offset = 0;
    OdCmColor color;
    OdDbObjectId linetype;
    pBad->getElementAt(1, offset, color, linetype);
    EXPECT_TRUE(color.isByBlock());
    EXPECT_EQ(linetype, fixing ? m_drawing.m_byLayer : OdDbObjectId());
    pBad->getElementAt(0, offset, color, linetype);
    EXPECT_EQ(linetype, m_drawing.m_dashed);
  }
}

// The repaired name takes a counter over its last characters when its key is
// taken, and the dictionary entry moves to it.
TEST_F(MlineStyleTest, NameRepairCutsReplacesBlanksAndFindsAFreeKey)
{
  const OdString longName(std::wstring(40, L'n').c_str());
  const OdString cut(std::wstring(31, L'n').c_str());
  addStyle(cut);
  addStyle((std::wstring(30, L'n') + L"0").c_str());
  OdDbMlineStylePtr pStyle = addStyle(longName);
  OdDbMlineStyleImpl::getImpl(pStyle)->m_name = longName;
  Findings findings;
  findings.setFixErrors(true);
  pStyle->audit(&findings);
  const std::wstring expected = std::wstring(30, L'n') + L"1";
  EXPECT_EQ(text(pStyle->name()), expected);
  OdDbDictionaryPtr pDict = m_drawing.namedDictionary(L"ACAD_MLINESTYLE");
  EXPECT_EQ(pDict->getAt(expected.c_str()), pStyle->objectId());
  EXPECT_TRUE(pDict->getAt(longName).isNull());
  EXPECT_EQ(findings.values.back(),
            L"MLineStyle name \"" + text(longName) + L"\" / Invalid / Repaired");

  // A short name with a blank gets "_" and no counter; without fixing it is
  // only reported.
  OdDbMlineStylePtr pBlank = addStyle(L"a b");
  OdDbMlineStyleImpl::getImpl(pBlank)->m_name = L"a b";
  Findings reportOnly;
  pBlank->audit(&reportOnly);
  EXPECT_EQ(text(pBlank->name()), L"a b");
  EXPECT_EQ(reportOnly.numErrors(), 2);  // no element, and the name
  Findings fix;
  fix.setFixErrors(true);
  pBlank->audit(&fix);
  EXPECT_EQ(text(pBlank->name()), L"a_b");
  EXPECT_EQ(pDict->getAt(L"a_b"), pBlank->objectId());
}

TEST_F(MlineStyleTest, TheStandardStyleComesWithItsDictionary)
{
  const OdDbObjectId dictId = m_drawing.m_pDb->getMLStyleDictionaryId(true);
  OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  OdDbMlineStylePtr pStandard = pDict->getAt(L"Standard").openObject(kOpenForRead);
  ASSERT_FALSE(pStandard.isNull());
  EXPECT_EQ(text(pStandard->name()), L"Standard");
  EXPECT_EQ(offsets(pStandard), (std::vector<double>{0.5, -0.5}));
  for (int i = 0; i < 2; ++i)
  {
    double offset = 0;
    OdCmColor color;
    OdDbObjectId linetype;
    pStandard->getElementAt(i, offset, color, linetype);
    EXPECT_TRUE(color.isByLayer());
    EXPECT_EQ(linetype, m_drawing.m_byLayer);
  }
  EXPECT_EQ(m_drawing.m_pDb->getCMLSTYLE(), pStandard->objectId());
  EXPECT_TRUE(oddbIsMlineStyle(pStandard));
  EXPECT_FALSE(oddbIsMlineStyle(pDict));
  EXPECT_EQ(text(oddbMlineStyleName(pStandard)), L"Standard");
  EXPECT_NE(errorCode([&] { oddbMlineStyleName(pDict); }), eOk);
  // CMLSTYLE by name: the style's id becomes its name and back.
  OdResBufPtr pValue = OdResBuf::newResBuf(330);
  pValue->setObjectId(pStandard->objectId());
  oddbSysVarConvertMlineStyle(m_drawing.m_pDb, pValue, 0);
  EXPECT_EQ(text(pValue->getString()), L"Standard");
  oddbSysVarConvertMlineStyle(m_drawing.m_pDb, pValue, 1);
  EXPECT_EQ(pValue->getObjectId(m_drawing.m_pDb), pStandard->objectId());
}

TEST_F(MlineStyleTest, GettersAndSettersCheckTheOpenMode)
{
  OdDbMlineStylePtr pStyle = addStyle(L"Mode");
  const OdDbObjectId id = pStyle->objectId();
  pStyle.release();
  OdDbMlineStylePtr pRead = id.openObject(kOpenForRead);
  EXPECT_EQ(errorCode([&] { pRead->setFilled(true); }), eNotOpenForWrite);
  EXPECT_EQ(errorCode([&] { pRead->addElement(0, OdCmColor(), OdDbObjectId()); }),
            eNotOpenForWrite);
  EXPECT_EQ(pRead->numElements(), 0);
}

namespace mline_style_test
{
// A mapping that answers only its clone context and bound block.
class ContextMapping : public OdDbIdMapping
{
 public:
  void setPair(const OdDbIdMapPair&) override {}
  bool lookup(OdDbIdMapPair&) const override { return false; }
  bool remove(const OdDbObjectId&) override { return false; }
  OdDbIdMappingIterPtr newIterator() override { return OdDbIdMappingIterPtr(); }
  OdDbDatabase* destinationDatabase() const override { return nullptr; }
  void setDestinationDatabase(OdDbDatabase*) override {}
  OdDbDatabase* sourceDatabase() const override { return nullptr; }
  OdDbObjectId boundBlockId() const override { return m_boundBlock; }
  OdInt32 cloneContext() const override { return m_context; }
  OdInt32 duplicateRecordMode() const override { return 1; }

  OdDbObjectId m_boundBlock;
  OdInt32 m_context = 3;
};
}  // namespace mline_style_test

// A clone bound in from an external reference takes the key its dictionary
// holds it under, made a valid name; other clones keep their name.
TEST_F(MlineStyleTest, ABoundCloneTakesItsKeyAsName)
{
  const OdString key(L"XREF$0$Wall with blanks and a long tail");
  const struct
  {
    OdInt32 context;
    bool bound;
    std::wstring name;
  } cases[] = {
      {3, true, L"XREF$0$Wall_with_blanks_and_a_l"},
      {3, false, L"Wall"},
      {4, true, L"Wall"},
  };
  for (const auto& c : cases)
  {
    OdDbMlineStylePtr pClone = addStyle(key);
    OdDbMlineStyleImpl::getImpl(pClone)->m_name = L"Wall";
    OdStaticRxObject<ContextMapping> mapping;
    mapping.m_context = c.context;
    if (c.bound) mapping.m_boundBlock = m_drawing.m_dashed;  // any live id
    OdDbIdPair pair(pClone->objectId());
    pClone->appendToOwner(pair, m_drawing.namedDictionary(L"ACAD_MLINESTYLE"), mapping);
    EXPECT_EQ(text(pClone->name()), c.name);
  }
}
