// Visual style objects: defaults, refused values, bit fields, names and the
// default styles of a drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "DbClassesTestSupport.h"
#include "DbPendingSubsystems.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbVisualStyle.h"
#include "OdError.h"
#include "OdGiVariant.h"

namespace visual_style_test
{
class VisualStyleTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    addDictionaryClasses(m_classes).add<OdGiVariant>().add<OdDbVisualStyle>();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pRoot = OdDbDictionary::createObject();
    OdDbDatabaseImpl::getImpl(m_pDb)->m_namedObjectsDictionaryId = m_pDb->addObject(pRoot);
  }
  void TearDown() override { m_pDb.release(); }

  std::vector<std::wstring> keys()
  {
    std::vector<std::wstring> out;
    OdDbDictionaryPtr pDict = m_pDb->getVisualStyleDictionaryId(false).openObject();
    for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(); !pIter->done(); pIter->next())
      if (!pIter->objectId().isErased()) out.push_back(pIter->name().c_str());
    return out;
  }

  ScopedClasses m_classes;
  OdDbDatabasePtr m_pDb;
};

TEST_F(VisualStyleTest, NewStyleHasTheDefaults)
{
  OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
  EXPECT_EQ(10, pStyle->type());
  EXPECT_FALSE(pStyle->isInternalUseOnly());
  const struct
  {
    OdInt32 index;
    double value;  // ints and reals
    OdInt32 operation;
  } numbers[] = {{0, 2, 1}, {4, 0.6, 1}, {5, 30.0, 1}, {8, 4, 1}, {14, 8, 1}, {18, 6, 1},
                 {21, 5, 1}, {37, 50, 1}, {43, 3, 1}, {52, 1.0, 0}, {53, 2, 1}};
  for (const auto& n : numbers)
  {
    OdInt32 operation = -5;
    OdGiVariantPtr pValue = pStyle->propertyValue(n.index, &operation);
    ASSERT_FALSE(pValue.isNull()) << n.index;
    const double got = pValue->type() == OdGiVariant::kDouble ? pValue->asDouble() : pValue->asInt();
    EXPECT_DOUBLE_EQ(n.value, got) << n.index;
    EXPECT_EQ(n.operation, operation) << n.index;
  }
  EXPECT_EQ(OdUInt8(0xC8), OdUInt8(pStyle->propertyValue(10)->asColor().color() >> 24));
  EXPECT_EQ(L"strokes_ogs.tif", std::wstring(pStyle->propertyValue(54)->asString().c_str()));
  EXPECT_TRUE(pStyle->propertyValue(29)->asBool());
  EXPECT_FALSE(pStyle->propertyValue(31)->asBool());
  OdInt32 operation = 5;
  pStyle->propertyValue(51, &operation);
  EXPECT_EQ(0, operation);
}

TEST_F(VisualStyleTest, RefusedValuesChangeNothing)
{
  OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
  EXPECT_THROW(pStyle->setPropertyInt(6, 1), OdError);      // a colour property
  EXPECT_THROW(pStyle->setPropertyInt(58, 1), OdError);     // past the last index
  EXPECT_THROW(pStyle->setPropertyBool(4, true), OdError);  // a real property
  EXPECT_THROW(pStyle->setPropertyValue(0, nullptr), OdError);
  EXPECT_THROW(pStyle->setPropertyColor(6, nullptr), OdError);
  EXPECT_DOUBLE_EQ(0.6, pStyle->propertyValue(4)->asDouble());

  pStyle->setPropertyRgb(44, 2.0, -1.0, 0.5, 0);
  OdInt32 operation = -1;
  const OdCmEntityColor colour = pStyle->propertyValue(44, &operation)->asColor();
  EXPECT_EQ(0xC2FF0080u, colour.color());
  EXPECT_EQ(0, operation);

  // Bit fields only.
  EXPECT_THROW(pStyle->setPropertyFlag(4, 1, true), OdError);
  EXPECT_FALSE(pStyle->propertyFlag(4, 1));
  pStyle->setPropertyFlag(8, 2, true);
  EXPECT_TRUE(pStyle->propertyFlag(8, 2));
  EXPECT_TRUE(pStyle->propertyFlag(8, 4));
  pStyle->setPropertyFlag(8, 4, false);
  EXPECT_FALSE(pStyle->propertyFlag(8, 4));
  EXPECT_EQ(2, pStyle->propertyValue(8)->asInt());

  // A type without settings is recorded and changes no value.
  pStyle->setType(40);
  EXPECT_EQ(40, pStyle->type());
  EXPECT_EQ(2, pStyle->propertyValue(8)->asInt());
}

TEST_F(VisualStyleTest, DefaultStylesFillWhatTheDictionaryLacks)
{
  // The dictionary is made with the 24 default styles, described by their names.
  const OdDbObjectId dictId = m_pDb->getVisualStyleDictionaryId(true);
  ASSERT_FALSE(dictId.isNull());
  std::vector<std::wstring> names = keys();
  EXPECT_EQ(24u, names.size());
  OdDbDictionaryPtr pDict = dictId.openObject(kOpenForWrite);
  OdDbVisualStylePtr pHidden = pDict->getAt(OdString(L"Hidden")).openObject();
  ASSERT_FALSE(pHidden.isNull());
  EXPECT_EQ(6, pHidden->type());
  EXPECT_EQ(L"Hidden", std::wstring(pHidden->description().c_str()));
  EXPECT_EQ(L"Hidden", std::wstring(pHidden->name().c_str()));
  EXPECT_FALSE(pHidden->isInternalUseOnly());
  pHidden.release();

  // "FLAT" counts as "Flat"; "Flat " does not; an erased "Hidden" does not.
  pDict->remove(OdString(L"Flat"));
  pDict->setAt(OdString(L"FLAT"), OdDbVisualStyle::createObject());
  pDict->getAt(OdString(L"Hidden")).openObject(kOpenForWrite)->erase(true);
  pDict->remove(OdString(L"Gouraud"));
  pDict->setAt(OdString(L"Gouraud "), OdDbVisualStyle::createObject());
  pDict->setAt(OdString(L"A very long name beyond 23"), OdDbVisualStyle::createObject());
  pDict.release();
  oddbAddDefaultVisualStyles(m_pDb);
  names = keys();
  auto has = [&](const wchar_t* key) { return std::find(names.begin(), names.end(), key) != names.end(); };
  EXPECT_FALSE(has(L"Flat"));
  EXPECT_TRUE(has(L"FLAT"));
  EXPECT_TRUE(has(L"Gouraud"));
  EXPECT_TRUE(has(L"Gouraud "));
  EXPECT_TRUE(has(L"Hidden"));
  // 24 defaults, the upper-case Flat standing for one, plus two strangers.
  EXPECT_EQ(26u, names.size());

  OdDbVisualStylePtr pLoose = OdDbVisualStyle::createObject();
  EXPECT_THROW(pLoose->name(), OdError);
}
}  // namespace visual_style_test
