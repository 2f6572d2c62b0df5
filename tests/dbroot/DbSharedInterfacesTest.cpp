// Tests of the hyperlink value and interfaces, the base units formatter and the
// underlay item defaults.
#include <gtest/gtest.h>

#include <cmath>

#include "DbServicesTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "OdCmColor.h"
#include "OdDbBaseUnitsFormatter.h"
#include "OdDbEntityHyperlinkPE.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbHyperlinkImpl.h"
#include "OdDbUnderlayItem.h"
#include "OdRxClass.h"
#include "OdUnderlayLayer.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::errorCode;

TEST(OdDbHyperlinkImplTest, DisplayStringPrefersDescriptionThenNameAndSubLocation)
{
  struct Case
  {
    const wchar_t *name, *description, *subLocation, *display;
  };
  const Case cases[] = {{L"a.dwg", L"", L"View1", L"a.dwg - View1"},
                        {L"a.dwg", L"Plan", L"View1", L"Plan"},
                        {L"a.dwg", L"", L"", L"a.dwg"},
                        {L"", L"", L"View1", L" - View1"},
                        {L"", L"", L"", L""}};
  for (const Case& c : cases)
  {
    OdDbHyperlinkImpl link(c.name, c.description, c.subLocation);
    EXPECT_EQ(OdString(c.display), link.getDisplayString()) << c.name << "|" << c.description;
  }
}

TEST(OdDbHyperlinkImplTest, AccessorsAndUnansweredQueries)
{
  OdDbHyperlinkImpl link;
  EXPECT_EQ(0, link.flags());
  link.setName(L"http://example.test");
  link.setDescription(L"Site");
  link.setSubLocation(L"Top");
  link.setFlags(-3);
  OdDbHyperlink& asInterface = link;
  EXPECT_EQ(OdString(L"http://example.test"), asInterface.name());
  EXPECT_EQ(OdString(L"Site"), asInterface.description());
  EXPECT_EQ(OdString(L"Top"), asInterface.subLocation());
  EXPECT_EQ(-3, asInterface.flags());
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { asInterface.containerQuery(); }));
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { asInterface.levelQuery(); }));
}

class DbSharedClassesTest : public dbservices::RuntimeFixture
{
};

TEST_F(DbSharedClassesTest, ClassesRegisterOnceUnderTheirNames)
{
  struct Case
  {
    const wchar_t* name;
    OdRxClass* (*classDesc)();
    void (*registerClass)();
    void (*unregisterClass)();
    OdRxClass* (*parent)();
  };
  const Case cases[] = {
      {L"OdDbHyperlinkCollection", &OdDbHyperlinkCollection::classDesc,
       &OdDbHyperlinkCollection::registerClass, &OdDbHyperlinkCollection::unregisterClass,
       &OdRxObject::classDesc},
      {L"OdDbEntityHyperlinkPE", &OdDbEntityHyperlinkPE::classDesc,
       &OdDbEntityHyperlinkPE::registerClass, &OdDbEntityHyperlinkPE::unregisterClass,
       &OdRxObject::classDesc},
      {L"OdDbBaseUnitsFormatter", &OdDbBaseUnitsFormatter::classDesc,
       &OdDbBaseUnitsFormatter::registerClass, &OdDbBaseUnitsFormatter::unregisterClass,
       &OdUnitsFormatter::classDesc},
      {L"OdDbUnderlayItem", &OdDbUnderlayItem::classDesc, &OdDbUnderlayItem::registerClass,
       &OdDbUnderlayItem::unregisterClass, &OdRxObject::classDesc}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(OdString(c.name).c_str());
    ASSERT_EQ(nullptr, c.classDesc());
    EXPECT_EQ(eNotInitializedYet, errorCode(c.unregisterClass));
    c.registerClass();
    ASSERT_NE(nullptr, c.classDesc());
    EXPECT_EQ(OdString(c.name), c.classDesc()->name());
    EXPECT_EQ(c.parent(), c.classDesc()->parent());
    EXPECT_EQ(eExtendedError, errorCode(c.registerClass));
    c.unregisterClass();
    EXPECT_EQ(nullptr, c.classDesc());
  }
}

TEST_F(DbSharedClassesTest, BaseUnitsFormatterUsesFixedConventions)
{
  auto scoped = DBSERVICES_SCOPED_CLASS(OdDbBaseUnitsFormatter);
  OdUnitsFormatterPtr pFormatter = OdDbBaseUnitsFormatter::createObject();
  ASSERT_FALSE(pFormatter.isNull());
  EXPECT_EQ(1, pFormatter->refCount());
  EXPECT_EQ(OdString(L"1.5000"), pFormatter->distanceToText(1.5));
  EXPECT_EQ(OdString(L"-12.3457"), pFormatter->distanceToText(-12.34567));
  EXPECT_DOUBLE_EQ(30.0, pFormatter->textToDistance(L"2'6\""));
  EXPECT_EQ(OdString(L"90"), pFormatter->angleToText(M_PI / 2));
  // A quarter turn clockwise comes back in [0, 2pi).
  EXPECT_NEAR(3 * M_PI / 2, pFormatter->textToAngle(L"-90"), 1e-12);
  OdCmColor color;
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { pFormatter->colorToText(color); }));
  EXPECT_EQ(eNotImplementedYet, errorCode([&] { pFormatter->textToColor(L"red"); }));
  // Casting through the interface's class reaches the same object.
  OdSmartPtr<OdDbBaseUnitsFormatter> pBase(pFormatter);
  EXPECT_EQ(pFormatter.get(), pBase.get());
}

class BareUnderlayItem : public OdDbUnderlayItem
{
 public:
  OdString reserved1() const override { return OdString(); }
  OdRxObjectPtr reserved2() const override { return OdRxObjectPtr(); }
  void getExtents(OdGePoint2d&, OdGePoint2d&) const override {}
  OdInt32 reserved3() const override { return 0; }
  void draw(OdGiWorldDraw*, const OdDbUnderlayDrawContext&) const override {}
  void viewportDraw(OdGiViewportDraw*, const OdDbUnderlayDrawContext&) const override {}
};

TEST(OdDbUnderlayItemTest, BaseItemHasNoLayersAndTheIdentityTransform)
{
  OdStaticRxObject<BareUnderlayItem> item;
  EXPECT_EQ(0, item.underlayLayerCount());
  OdUnderlayLayer* pLayer = OdUnderlayLayer::create();
  for (int index : {0, 1, -1}) EXPECT_EQ(eNotImplementedYet, item.getUnderlayLayer(index, *pLayer));
  EXPECT_TRUE(item.modelTransform().isEqualTo(OdGeMatrix3d()));
  OdGePoint3dArray points;
  EXPECT_EQ(eOk, item.getOsnapPoints(OdGeMatrix3d(), 1, 0, OdGePoint3d(), OdGePoint3d(),
                                     OdGeMatrix3d(), points));
  EXPECT_TRUE(points.isEmpty());
  EXPECT_FALSE(item.reserved4());
  EXPECT_TRUE(item.reserved5().isNull());
  EXPECT_EQ(0, item.reserved6());
  OdUnderlayLayer::destroy(pLayer);
}

TEST(OdUnderlayLayerTest, NewLayerIsOnAndUnnamedCopiesTakeNameAndState)
{
  OdUnderlayLayer* pLayer = OdUnderlayLayer::create();
  EXPECT_EQ(OdUnderlayLayer::kOn, pLayer->state());
  EXPECT_TRUE(pLayer->name().isEmpty());
  pLayer->setName(L"Walls");
  pLayer->setState(OdUnderlayLayer::kOff);
  OdUnderlayLayer* pCopy = OdUnderlayLayer::copy(*pLayer);
  EXPECT_EQ(OdString(L"Walls"), pCopy->name());
  EXPECT_EQ(OdUnderlayLayer::kOff, pCopy->state());
  OdUnderlayLayer* pOther = OdUnderlayLayer::create();
  pOther->assign(*pLayer);
  EXPECT_EQ(OdString(L"Walls"), pOther->name());
  EXPECT_EQ(OdUnderlayLayer::kOff, pOther->state());
  OdUnderlayLayer::destroy(pOther);
  OdUnderlayLayer::destroy(pCopy);
  OdUnderlayLayer::destroy(pLayer);
  OdUnderlayLayer::destroy(nullptr);
}
}  // namespace
