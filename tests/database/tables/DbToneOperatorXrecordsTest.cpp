// Tone-operator parameters of view and viewport records: the xrecords they are
// kept in, reading hostile item chains, the record's accessors and view
// extension, and the lighting hand-over to the viewport traits.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DbPendingSubsystems.h"
#include "DbToneOperatorXrecords.h"
#include "Gi/OdGiPhotographicExposureParameters.h"
#include "Gi/OdGiViewportTraits.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbDictionary.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbXrecord.h"
#include "OdResBuf.h"
#include "ViewRecordTestSupport.h"

namespace tone_operator_test
{
using view_record_test_support::codeOf;

// One item of a hand-made xrecord chain.
struct Item
{
  enum Kind
  {
    kInt16,
    kInt32,
    kReal,
    kBool,
    kText
  };
  int code;
  Kind kind;
  double value;
};

OdResBufPtr chainOf(const std::vector<Item>& items)
{
  OdResBufPtr pFirst;
  OdResBufPtr pLast;
  for (const Item& item : items)
  {
    OdResBufPtr pItem = OdResBuf::newResBuf(item.code);
    switch (item.kind)
    {
      case Item::kInt16:
        pItem->setInt16(OdInt16(item.value));
        break;
      case Item::kInt32:
        pItem->setInt32(OdInt32(item.value));
        break;
      case Item::kReal:
        pItem->setDouble(item.value);
        break;
      case Item::kBool:
        pItem->setBool(item.value != 0);
        break;
      case Item::kText:
        pItem->setString(OdString(L"x"));
        break;
    }
    if (pLast.isNull())
      pFirst = pItem;
    else
      pLast->setNext(pItem.get());
    pLast = pItem;
  }
  return pFirst;
}

OdCmEntityColor trueColor(OdUInt8 r, OdUInt8 g, OdUInt8 b)
{
  OdCmEntityColor color;
  color.setRGB(r, g, b);
  return color;
}

// Viewport traits that record what they are handed, in order.
class RecordingTraits : public OdGiViewportTraits
{
 public:
  std::vector<std::string> calls;
  OdDbStub* visualStyleId = nullptr;
  OdDbStub* renderEnvironmentId = nullptr;
  OdDbStub* renderSettingsId = nullptr;
  double brightness = -1.0;
  OdStaticRxObject<OdGiPhotographicExposureParameters> tone;
  bool tonePhotographic = false;

  void addRef() override {}
  void release() override {}
  void setVisualStyle(OdDbStub* id) override
  {
    calls.push_back("visualStyle");
    visualStyleId = id;
  }
  void setSun(OdDbStub*) override { calls.push_back("sun"); }
  void setDefaultLightingOn(bool) override { calls.push_back("lightingOn"); }
  void setDefaultLightingType(DefaultLightingType) override { calls.push_back("lightingType"); }
  void setAmbientLightColor(const OdCmEntityColor&) override { calls.push_back("ambient"); }
  void setContrast(double) override { calls.push_back("contrast"); }
  void setBrightness(double value) override
  {
    calls.push_back("brightness");
    brightness = value;
  }
  void setBackground(OdDbStub*) override { calls.push_back("background"); }
  void setRenderEnvironment(OdDbStub* id) override
  {
    calls.push_back("environment");
    renderEnvironmentId = id;
  }
  void setRenderSettings(OdDbStub* id) override
  {
    calls.push_back("settings");
    renderSettingsId = id;
  }
  void setToneOperatorParameters(const OdGiToneOperatorParameters& parameters) override
  {
    calls.push_back("tone");
    tone.copyFrom(&parameters);
    tonePhotographic =
        dynamic_cast<const OdGiPhotographicExposureParameters*>(&parameters) != nullptr;
  }
};

class ToneOperatorTest : public view_record_test_support::ViewRecordSuite
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    view_record_test_support::addAbstractViewClasses(*s_classes)
        .add<OdDbViewportTable>()
        .add<OdDbViewportTableRecord>()
        .add<OdAbstractViewPE>()
        .add(&OdDbAbstractViewportDataForDbVpTabRec::classDesc, &oddbRegisterViewportClasses,
             &oddbUnregisterViewportClasses)
        .add<OdGiDrawableTraits>()
        .add<OdGiViewportTraits>()
        .add<OdGiToneOperatorParameters>()
        .add<OdGiPhotographicExposureParameters>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    OdDbDatabaseImpl* pImpl = newDatabase();
    OdDbViewportTablePtr pTable = OdDbViewportTable::createObject();
    m_tableId = pImpl->m_viewportTableId = m_pDb->addObject(pTable);
    m_recordId = addRecord();
  }

  // A new record "V" (viewport records may share a name).
  OdDbObjectId addRecord()
  {
    OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setName(OdString(L"V"));
    return OdDbViewportTablePtr(m_tableId.openObject(kOpenForWrite))->add(pRecord);
  }

  OdDbViewportTableRecordPtr record(int mode = kOpenForWrite) const
  {
    return OdDbViewportTableRecordPtr(m_recordId.openObject(mode));
  }

  // Puts a hand-made chain under the key of the record's extension dictionary.
  void putXrecord(const wchar_t* key, const std::vector<Item>& items)
  {
    OdDbXrecordPtr pXrec = record()->getOrCreateXrecord(OdString(key));
    ASSERT_EQ(eOk, pXrec->setResBufChain(chainOf(items).get()));
  }

  // What reading the record's xrecords gives; null when there is nothing.
  OdGiToneOperatorParametersPtr readBack() const
  {
    OdGiToneOperatorParametersPtr pRead;
    if (!readToneOperatorXrecords(record(kOpenForRead), pRead))
      return OdGiToneOperatorParametersPtr();
    return pRead;
  }

  std::vector<int> groupsOf(const wchar_t* key) const
  {
    std::vector<int> codes;
    OdDbDictionaryPtr pDict = record(kOpenForRead)->extensionDictionary().openObject(kOpenForRead);
    if (pDict.isNull()) return codes;
    OdDbXrecordPtr pXrec = OdDbXrecordPtr(pDict->openAt(OdString(key), kOpenForRead));
    if (pXrec.isNull()) return codes;
    for (OdResBufPtr pItem = pXrec->resBufChain(); !pItem.isNull(); pItem = pItem->next())
      codes.push_back(pItem->restype());
    return codes;
  }

  inline static ScopedClasses* s_classes = nullptr;
  OdDbObjectId m_recordId;
};

void expectDefaults(const OdGiToneOperatorParameters& p)
{
  EXPECT_TRUE(p.enabled());
  EXPECT_FALSE(p.option71());
  EXPECT_FALSE(p.option72());
  EXPECT_EQ(trueColor(255, 255, 255), p.color());
  EXPECT_EQ(0, p.option73());
  EXPECT_EQ(65.0, p.brightness());
  EXPECT_EQ(50.0, p.contrast());
  EXPECT_EQ(1.0, p.midToneFactor());
  EXPECT_EQ(2u, p.mode74());
}

TEST_F(ToneOperatorTest, ARecordWithoutXrecordsAnswersTheDefaults)
{
  OdStaticRxObject<OdGiToneOperatorParameters> params;
  params.setBrightness(10.0);
  params.setEnabled(false);
  record(kOpenForRead)->toneOperatorParameters(params);
  expectDefaults(params);

  // An extension dictionary without the two entries, or with other objects
  // under their keys, counts as none; the out-parameter stays as it was.
  {
    OdDbDictionaryPtr pOther = OdDbDictionary::createObject();
    record()->createExtensionDictionary();
    OdDbDictionaryPtr pDict = record(kOpenForRead)->extensionDictionary().openObject(kOpenForWrite);
    pDict->setAt(OdString(kToneOperatorXrecordKey), pOther);
  }
  OdGiToneOperatorParametersPtr pKept = OdGiToneOperatorParameters::createObject();
  OdGiToneOperatorParametersPtr pOut = pKept;
  EXPECT_FALSE(readToneOperatorXrecords(record(kOpenForRead), pOut));
  EXPECT_EQ(pKept.get(), pOut.get());
  params.setContrast(5.0);
  record(kOpenForRead)->toneOperatorParameters(params);
  expectDefaults(params);

  // Reading needs the record open; writing needs it open for write.
  OdDbViewportTableRecordPtr pRecord = record(kOpenForRead);
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { pRecord->setToneOperatorParameters(params); }));
  pRecord.release();
}

// Written parameters read back: a photographic object into a photographic
// one gives every value, into a plain one the basic values.
TEST_F(ToneOperatorTest, WrittenParametersReadBackInBothForms)
{
  OdStaticRxObject<OdGiPhotographicExposureParameters> written;
  written.setEnabled(false);
  written.setOption71(true);
  written.setColor(trueColor(0, 255, 0));
  written.setOption73(5);
  written.setBrightness(120.0);
  written.setContrast(30.0);
  written.setMidToneFactor(2.5);
  written.setMode74(1);
  written.setExposure(10.0);
  written.setColorTemperature(5000.0);
  record()->setToneOperatorParameters(written);

  EXPECT_EQ((std::vector<int>{70, 40, 71, 72, 62, 420, 291, 73, 41, 42, 43, 74}),
            groupsOf(kToneOperatorXrecordKey));
  EXPECT_EQ((std::vector<int>{70, 41, 40, 41, 42, 43}),
            groupsOf(kPhotographicToneOperatorXrecordKey));

  OdStaticRxObject<OdGiPhotographicExposureParameters> photo;
  record(kOpenForRead)->toneOperatorParameters(photo);
  OdStaticRxObject<OdGiToneOperatorParameters> plain;
  record(kOpenForRead)->toneOperatorParameters(plain);
  for (const OdGiToneOperatorParameters* p : {static_cast<OdGiToneOperatorParameters*>(&photo),
                                              static_cast<OdGiToneOperatorParameters*>(&plain)})
  {
    EXPECT_FALSE(p->enabled());
    EXPECT_TRUE(p->option71());
    EXPECT_FALSE(p->option72());
    EXPECT_EQ(trueColor(0, 255, 0), p->color());
    // Any non-zero option73 reads back as 1.
    EXPECT_EQ(1, p->option73());
    EXPECT_EQ(120.0, p->brightness());
    EXPECT_EQ(30.0, p->contrast());
    EXPECT_EQ(2.5, p->midToneFactor());
    EXPECT_EQ(1u, p->mode74());
  }
  EXPECT_EQ(10.0, photo.exposure());
  EXPECT_EQ(5000.0, photo.colorTemperature());

  // Plain parameters afterwards rewrite only the basic xrecord: the object
  // read is still photographic, with the new basic values and the old
  // exposure.
  OdStaticRxObject<OdGiToneOperatorParameters> later;
  later.setBrightness(80.0);
  record()->setToneOperatorParameters(later);
  OdGiToneOperatorParametersPtr pRead = readBack();
  const OdGiPhotographicExposureParameters* pPhoto =
      dynamic_cast<const OdGiPhotographicExposureParameters*>(pRead.get());
  ASSERT_NE(nullptr, pPhoto);
  EXPECT_EQ(80.0, pPhoto->brightness());
  EXPECT_TRUE(pPhoto->enabled());
  EXPECT_EQ(10.0, pPhoto->exposure());
  EXPECT_EQ(5000.0, pPhoto->colorTemperature());
}

// An index colour comes back as the true colour of its table entry, not as
// a colour made of the index number.
TEST_F(ToneOperatorTest, AnIndexColourReadsBackAsItsTableColour)
{
  OdStaticRxObject<OdGiToneOperatorParameters> written;
  OdCmEntityColor red;
  red.setColorIndex(1);
  written.setColor(red);
  record()->setToneOperatorParameters(written);
  OdStaticRxObject<OdGiToneOperatorParameters> read;
  record(kOpenForRead)->toneOperatorParameters(read);
  EXPECT_EQ(trueColor(255, 0, 0), read.color());
}

TEST_F(ToneOperatorTest, TheExtrasTravelWithTheParameters)
{
  OdStaticRxObject<OdGiPhotographicExposureParameters> written;
  const double extras[2] = {1.5, -2.5};
  writeToneOperatorXrecords(record(), written, extras, 7.25);
  double extra40 = 0.0;
  double read[2] = {0.0, 0.0};
  OdGiToneOperatorParametersPtr pRead;
  ASSERT_TRUE(readToneOperatorXrecords(record(kOpenForRead), pRead, &extra40, read));
  EXPECT_EQ(7.25, extra40);
  EXPECT_EQ(1.5, read[0]);
  EXPECT_EQ(-2.5, read[1]);
}

// Hand-made chains: each leaves what it does not supply (or supplies out of
// range) at the default and never reads past its end.
TEST_F(ToneOperatorTest, HostileChainsLeaveWhatTheyCannotSupply)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdCmEntityColor white = trueColor(255, 255, 255);
  struct Case
  {
    const char* what;
    std::vector<Item> basic;  // empty: no basic xrecord
    std::vector<Item> photo;  // empty: no photographic xrecord
    bool enabled;
    double brightness;
    double contrast;
    double midTone;
    OdUInt32 mode;
    OdCmEntityColor color;
    double exposure;  // checked when photographic
    double kelvin;
  };
  const std::vector<Case> cases = {
      {"the true colour of 420 wins over the index of 62",
       {{62, Item::kInt16, 1}, {420, Item::kInt32, 0x00FF00}, {291, Item::kBool, 0}},
       {},
       true,
       65,
       50,
       1,
       2,
       trueColor(0, 255, 0),
       0,
       0},
      {"an index no colour has before 420",
       {{62, Item::kInt16, 3000}, {420, Item::kInt32, 0x0000FF}, {291, Item::kBool, 0}},
       {},
       true,
       65,
       50,
       1,
       2,
       trueColor(0, 0, 255),
       0,
       0},
      {"chain ending after 62",
       {{70, Item::kInt16, 0}, {62, Item::kInt16, 1}},
       {},
       false,
       65,
       50,
       1,
       2,
       white,
       0,
       0},
      {"chain ending after 420",
       {{62, Item::kInt16, 1}, {420, Item::kInt32, 0x00FF00}},
       {},
       true,
       65,
       50,
       1,
       2,
       white,
       0,
       0},
      {"values outside the setters' ranges",
       {{41, Item::kReal, 500}, {42, Item::kReal, -1}, {43, Item::kReal, 0}, {74, Item::kInt16, 7}},
       {},
       true,
       65,
       50,
       1,
       2,
       white,
       0,
       0},
      // The xrecord keeps a NaN as 0.0, which the brightness accepts.
      {"NaN and a negative mode",
       {{41, Item::kReal, nan}, {43, Item::kReal, nan}, {74, Item::kInt16, -1}},
       {},
       true,
       0,
       50,
       1,
       2,
       white,
       0,
       0},
      {"in range values, in any order",
       {{74, Item::kInt16, 0}, {43, Item::kReal, 20}, {42, Item::kReal, 100}, {41, Item::kReal, 0}},
       {},
       true,
       0,
       100,
       20,
       0,
       white,
       0,
       0},
      {"a photographic xrecord alone supplies enabled and brightness",
       {},
       {{70, Item::kInt16, 0},
        {41, Item::kReal, 150},
        {40, Item::kReal, 3},
        {41, Item::kReal, 7000}},
       false,
       150,
       50,
       1,
       2,
       white,
       3,
       7000},
      {"with a basic xrecord the photographic one leaves enabled and brightness",
       {{41, Item::kReal, 20}},
       {{70, Item::kInt16, 0},
        {41, Item::kReal, 150},
        {40, Item::kReal, 3},
        {41, Item::kReal, 7000}},
       true,
       20,
       50,
       1,
       2,
       white,
       3,
       7000},
      {"photographic values out of range and a truncated chain",
       {},
       {{40, Item::kReal, 30}, {41, Item::kReal, 70}, {41, Item::kReal, 50}},
       true,
       70,
       50,
       1,
       2,
       white,
       8.8,
       6500},
      {"a photographic chain of unknown groups",
       {},
       {{90, Item::kInt32, 5}},
       true,
       65,
       50,
       1,
       2,
       white,
       8.8,
       6500},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_recordId = addRecord();
    if (!c.basic.empty()) putXrecord(kToneOperatorXrecordKey, c.basic);
    if (!c.photo.empty()) putXrecord(kPhotographicToneOperatorXrecordKey, c.photo);
    OdGiToneOperatorParametersPtr pRead = readBack();
    ASSERT_FALSE(pRead.isNull());
    EXPECT_EQ(c.enabled, pRead->enabled());
    EXPECT_EQ(c.brightness, pRead->brightness());
    EXPECT_EQ(c.contrast, pRead->contrast());
    EXPECT_EQ(c.midTone, pRead->midToneFactor());
    EXPECT_EQ(c.mode, pRead->mode74());
    EXPECT_EQ(c.color, pRead->color());
    const OdGiPhotographicExposureParameters* pPhoto =
        dynamic_cast<const OdGiPhotographicExposureParameters*>(pRead.get());
    EXPECT_EQ(!c.photo.empty(), pPhoto != nullptr);
    if (pPhoto)
    {
      EXPECT_EQ(c.exposure, pPhoto->exposure());
      EXPECT_EQ(c.kelvin, pPhoto->colorTemperature());
    }
  }
}

TEST_F(ToneOperatorTest, AnItemOfTheWrongKindAbandonsTheRead)
{
  // The item after 62 is read as the true colour; a text there is refused.
  putXrecord(kToneOperatorXrecordKey, {{62, Item::kInt16, 1}, {1, Item::kText, 0}});
  OdGiToneOperatorParametersPtr pOut;
  EXPECT_EQ(eInvalidResBuf, codeOf([&] { readToneOperatorXrecords(record(kOpenForRead), pOut); }));
  EXPECT_TRUE(pOut.isNull());
}

TEST_F(ToneOperatorTest, TheViewExtensionReadsAndWritesTheParameters)
{
  OdDbViewportTableRecordPtr pRecord = record(kOpenForRead);
  OdRxObjectPtr pX(pRecord->queryInterface(OdDbAbstractViewportData::classDesc()), kOdRxObjAttach);
  const OdDbAbstractViewportData* pData = dynamic_cast<const OdDbAbstractViewportData*>(pX.get());
  ASSERT_NE(nullptr, pData);
  OdStaticRxObject<OdGiPhotographicExposureParameters> written;
  written.setExposure(-3.0);
  written.setContrast(70.0);
  pData->setToneOperatorParameters(pRecord, written);
  EXPECT_FALSE(pRecord->isWriteEnabled());
  OdStaticRxObject<OdGiPhotographicExposureParameters> read;
  pData->toneOperatorParameters(pRecord, read);
  EXPECT_EQ(-3.0, read.exposure());
  EXPECT_EQ(70.0, read.contrast());
}

// The hand-over sets the lighting, then the drawing's render objects, and
// last the tone-operator parameters (the defaults while there are none).
TEST_F(ToneOperatorTest, TheLightingIsHandedToTheViewportTraitsInOrder)
{
  OdStaticRxObject<RecordingTraits> traits;
  {
    OdDbViewportTableRecordPtr pRecord = record();
    pRecord->setDefaultLightingOn(false);
    pRecord->setBrightness(12.0);
  }
  record(kOpenForRead)->setAttributes(&traits);
  EXPECT_EQ((std::vector<std::string>{"lightingOn", "ambient", "brightness", "contrast", "tone"}),
            traits.calls);
  EXPECT_EQ(12.0, traits.brightness);
  expectDefaults(traits.tone);
  EXPECT_FALSE(traits.tonePhotographic);

  // A visual style, the render environment and, of the two render settings,
  // the RapidRT one when it is there.
  OdDbObjectId styleId, environmentId, settingsId;
  {
    OdDbDictionaryPtr pNod = m_pDb->getNamedObjectsDictionaryId().openObject(kOpenForWrite);
    OdDbDictionaryPtr pEnvironment = OdDbDictionary::createObject();
    OdDbDictionaryPtr pActive = OdDbDictionary::createObject();
    OdDbDictionaryPtr pStyle = OdDbDictionary::createObject();
    environmentId = pNod->setAt(OdString(L"ACAD_RENDER_ENVIRONMENT"), pEnvironment);
    pNod->setAt(OdString(L"ACAD_RENDER_ACTIVE_SETTINGS"), pActive);
    styleId = pNod->setAt(OdString(L"STYLE"), pStyle);
    OdDbDictionaryPtr pRapid = OdDbDictionary::createObject();
    settingsId = pNod->setAt(OdString(L"ACAD_RENDER_ACTIVE_RAPIDRT_SETTINGS"), pRapid);
  }
  OdStaticRxObject<OdGiPhotographicExposureParameters> written;
  written.setExposure(4.0);
  {
    OdDbViewportTableRecordPtr pRecord = record();
    pRecord->setVisualStyle(styleId);
    pRecord->setDefaultLightingOn(true);
    pRecord->setToneOperatorParameters(written);
  }
  traits.calls.clear();
  record(kOpenForRead)->setAttributes(&traits);
  EXPECT_EQ((std::vector<std::string>{"visualStyle", "lightingOn", "lightingType", "ambient",
                                      "brightness", "contrast", "environment", "settings", "tone"}),
            traits.calls);
  EXPECT_EQ(static_cast<OdDbStub*>(styleId), traits.visualStyleId);
  EXPECT_EQ(static_cast<OdDbStub*>(environmentId), traits.renderEnvironmentId);
  EXPECT_EQ(static_cast<OdDbStub*>(settingsId), traits.renderSettingsId);
  EXPECT_TRUE(traits.tonePhotographic);
  EXPECT_EQ(4.0, traits.tone.exposure());
}
}  // namespace tone_operator_test
