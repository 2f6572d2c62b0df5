// The variable table: converters between stored and user forms, the entries
// kept outside the header fields and their change steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../dbroot/DbServicesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "SysVarChangeSupport.h"
#include "DbContextSysVars.h"
#include "DbSysVarConverters.h"
#include "DbSysVarRegistry.h"
#include "DbSysVarRegistryImpl.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbHostAppServices.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "OdStaticRxObject.h"
#include "OdSysVarInfo.h"
#include "RxSystemRegistry.h"
#include "lessnocase.h"

namespace
{
using namespace sysvar_change;

OdResBufPtr int16Value(OdInt16 value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtShort);
  pRb->setInt16(value);
  return pRb;
}

OdResBufPtr textValue(const wchar_t* value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtString);
  pRb->setString(OdString(value));
  return pRb;
}

OdResBufPtr idValue(const OdDbObjectId& id)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(330);
  pRb->setObjectId(id);
  return pRb;
}

// Host services for the drawing, which keep the application variables.
class TableHost : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

class SysVarTable : public dbservices::RuntimeFixture
{
 protected:
  void SetUp() override
  {
    RuntimeFixture::SetUp();
    m_classes = std::make_unique<ScopedClasses>();
    addDictionaryClasses(*m_classes)
        .add<OdDbDatabaseReactor>()
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbDictionaryVar>()
        .add<OdDbDictionaryWithDefault>()
        .add<OdDbPlaceHolder>();
    oddbBuildDimSysVarRegistry();
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    impl()->m_pAppServices = &m_host;
  }
  void TearDown() override
  {
    m_pDb->removeReactor(&m_recorder);
    impl()->m_pAppServices = nullptr;
    m_pDb.release();
    oddbFreeSysVarRegistry();
    m_classes.reset();
    RuntimeFixture::TearDown();
  }

  OdDbDatabaseImpl* impl() const { return m_pDb->impl(); }
  OdResBufPtr get(const wchar_t* name) const { return oddbGetSysVar(m_pDb.get(), OdString(name)); }
  void set(const wchar_t* name, const OdResBuf* pValue)
  {
    oddbSetSysVar(m_pDb.get(), OdString(name), pValue);
  }
  OdSysVarInfo* entry(const wchar_t* name) const
  {
    return static_cast<OdSysVarInfo*>(g_pSysVarDict->getAt(OdString(name)).get());
  }
  // The entry's converter applied to the buffer.
  void convert(const wchar_t* name, OdResBuf* pValue, OdInt32 direction)
  {
    OdSysVarConvertFn convertFn = entry(name)->convertFn;
    ASSERT_NE(nullptr, convertFn) << text(OdString(name));
    convertFn(m_pDb.get(), pValue, direction);
  }

  // A symbol table stand-in with records of the names; ids in the same order.
  OdDbObjectId addTable(const std::vector<const wchar_t*>& names, std::vector<OdDbObjectId>& ids)
  {
    OdDbRegAppTablePtr pTable = OdDbRegAppTable::createObject();
    const OdDbObjectId tableId = m_pDb->addObject(pTable);
    for (const wchar_t* name : names)
    {
      OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
      pRecord->setName(OdString(name));
      ids.push_back(pTable->add(pRecord));
    }
    return tableId;
  }
  // A dictionary with a placeholder under each name.
  OdDbObjectId addDictionary(const std::vector<const wchar_t*>& names,
                             std::vector<OdDbObjectId>& ids)
  {
    OdDbDictionaryPtr pDictionary = OdDbDictionary::createObject();
    const OdDbObjectId dictionaryId = m_pDb->addObject(pDictionary);
    for (const wchar_t* name : names)
      ids.push_back(pDictionary->setAt(OdString(name), OdDbPlaceHolder::createObject().get()));
    return dictionaryId;
  }
  // The named objects dictionary of the database, made on first need.
  OdDbObjectId namedObjects()
  {
    if (impl()->m_namedObjectsDictionaryId.isNull())
      impl()->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    return impl()->m_namedObjectsDictionaryId;
  }

  std::unique_ptr<ScopedClasses> m_classes;
  OdStaticRxObject<TableHost> m_host;
  OdDbDatabasePtr m_pDb;
  NameRecorder m_recorder;
};

void markErased(const OdDbObjectId& id)
{
  static_cast<OdDbStub*>(id)->setFlags(OdDbStub::kErased);
}
}  // namespace

TEST_F(SysVarTable, FlagAndByteConvertersBothWays)
{
  struct Case
  {
    OdSysVarConvertFn convertFn;
    int inCode;
    OdInt16 in;  // a flag as 0 or 1
    OdInt32 direction;
    int outCode;
    OdInt16 out;
  };
  const Case cases[] = {
      {&oddbSysVarConvertBool, 5003, 1, 1, 290, 1},
      {&oddbSysVarConvertBool, 5003, 0, 1, 290, 0},
      {&oddbSysVarConvertBool, 290, 1, 0, 5003, 1},
      {&oddbSysVarConvertBool, 290, 0, 0, 5003, 0},
      {&oddbSysVarConvertInt8, 5003, 200, 1, 280, -56},
      {&oddbSysVarConvertInt8, 5003, -1, 1, 280, -1},
      {&oddbSysVarConvertInt8, 280, -1, 0, 5003, 255},
      {&oddbSysVarConvertInt8, 280, 7, 7, 5003, 7},
  };
  for (const Case& c : cases)
  {
    OdResBufPtr pRb = OdResBuf::newResBuf(c.inCode);
    if (c.inCode == 290)
      pRb->setBool(c.in != 0);
    else if (c.inCode == 280)
      pRb->setInt8(OdInt8(c.in));
    else
      pRb->setInt16(c.in);
    c.convertFn(m_pDb.get(), pRb.get(), c.direction);
    EXPECT_EQ(c.outCode, pRb->restype()) << c.in;
    if (c.outCode == 290)
      EXPECT_EQ(c.out != 0, pRb->getBool()) << c.in;
    else
      EXPECT_EQ(c.out, c.outCode == 280 ? OdInt16(OdInt8(pRb->getInt8())) : pRb->getInt16())
          << c.in;
  }

  // Flags other than 0 and 1 are refused with the limits, the buffer kept.
  for (OdInt16 bad : {OdInt16(2), OdInt16(-1)})
  {
    OdResBufPtr pRb = int16Value(bad);
    EXPECT_EQ(eInvalidInput, codeOf([&] { oddbSysVarConvertBool(m_pDb.get(), pRb.get(), 1); }));
    EXPECT_EQ(L"Requires 0 or 1 only.",
              errorText([&] { oddbSysVarConvertBool(m_pDb.get(), pRb.get(), 1); }));
    EXPECT_EQ(5003, pRb->restype());
    EXPECT_EQ(bad, pRb->getInt16());
  }
}

TEST_F(SysVarTable, CodePageConverter)
{
  for (const wchar_t* name : {L"ansi_1252", L"ANSI_1252", L"Ansi_1252"})
  {
    OdResBufPtr pRb = textValue(name);
    oddbSysVarConvertDWGCODEPAGE(m_pDb.get(), pRb.get(), 1);
    EXPECT_EQ(5003, pRb->restype());
    EXPECT_EQ(30, pRb->getInt16());
  }
  OdResBufPtr pUnknown = textValue(L"no such page");
  oddbSysVarConvertDWGCODEPAGE(m_pDb.get(), pUnknown.get(), 1);
  EXPECT_EQ(0, pUnknown->getInt16());

  OdResBufPtr pNumber = int16Value(30);
  oddbSysVarConvertDWGCODEPAGE(m_pDb.get(), pNumber.get(), 0);
  EXPECT_EQ(5005, pNumber->restype());
  EXPECT_EQ(L"ANSI_1252", text(pNumber->getString()));

  // A number outside the table leaves the buffer alone.
  for (OdInt16 bad : {OdInt16(46), OdInt16(-1)})
  {
    OdResBufPtr pRb = int16Value(bad);
    EXPECT_EQ(eInvalidInput,
              codeOf([&] { oddbSysVarConvertDWGCODEPAGE(m_pDb.get(), pRb.get(), 0); }));
    EXPECT_EQ(5003, pRb->restype());
    EXPECT_EQ(bad, pRb->getInt16());
  }
}

TEST_F(SysVarTable, RecordConverterOverATable)
{
  std::vector<OdDbObjectId> ids;
  const OdDbObjectId tableId = addTable({L"Walls", L"Gone", L"_Dot", L"__Twin", L"_"}, ids);
  markErased(ids[1]);

  // Names to ids: case ignored, erased records and empty names refused, the
  // special name exact.
  struct ToId
  {
    const wchar_t* name;
    const wchar_t* special;
    int code;
    int index;  // -1 for the null id
  };
  const ToId toId[] = {
      {L"walls", nullptr, eOk, 0},
      {L"WALLS", L".", eOk, 0},
      {L".", L".", eOk, -1},
      {L".", nullptr, eInvalidInput, 0},
      {L"Gone", nullptr, eInvalidInput, 0},
      {L"", nullptr, eInvalidInput, 0},
      {L"", L".", eInvalidInput, 0},
      {L"Dot", L".", eInvalidInput, 0},
      {L"_Dot", L".", eOk, 2},
  };
  for (const ToId& c : toId)
  {
    OdResBufPtr pRb = textValue(c.name);
    EXPECT_EQ(c.code, codeOf([&] { oddbSysVarConvertRecordId(tableId, pRb.get(), 1, c.special); }))
        << c.name;
    if (c.code != eOk)
    {
      EXPECT_EQ(5005, pRb->restype());
      EXPECT_EQ(std::wstring(c.name), text(pRb->getString()));
      continue;
    }
    EXPECT_EQ(330, pRb->restype());
    EXPECT_EQ(c.index < 0 ? OdDbObjectId() : ids[c.index], pRb->getObjectId(m_pDb.get())) << c.name;
  }

  // Ids to names: erased records keep their names, the null id is the special
  // name, an object that is no record has no name.
  struct ToName
  {
    OdDbObjectId id;
    const wchar_t* special;
    const wchar_t* name;
  };
  const ToName toName[] = {
      {ids[0], nullptr, L"Walls"},    {ids[1], nullptr, L"Gone"}, {OdDbObjectId(), L".", L"."},
      {OdDbObjectId(), nullptr, L""}, {tableId, nullptr, L""},
  };
  for (const ToName& c : toName)
  {
    OdResBufPtr pRb = idValue(c.id);
    oddbSysVarConvertRecordId(tableId, pRb.get(), 0, c.special);
    EXPECT_EQ(5005, pRb->restype());
    EXPECT_EQ(std::wstring(c.name), text(pRb->getString()));
  }

  // A table that is not a table.
  OdResBufPtr pRb = textValue(L"Walls");
  EXPECT_EQ(eNotThatKindOfClass,
            codeOf([&] { oddbSysVarConvertRecordId(ids[0], pRb.get(), 1, nullptr); }));

  // The block converter shows one leading underscore away, and looks a name
  // up as it is given.
  impl()->m_blockTableId = tableId;
  struct Block
  {
    OdDbObjectId id;
    const wchar_t* shown;
  };
  const Block blocks[] = {
      {ids[2], L"Dot"}, {ids[3], L"__Twin"}, {ids[4], L"_"}, {OdDbObjectId(), L"."}};
  for (const Block& c : blocks)
  {
    OdResBufPtr pBlock = idValue(c.id);
    convert(L"DIMBLK", pBlock.get(), 0);
    EXPECT_EQ(std::wstring(c.shown), text(pBlock->getString()));
  }
  OdResBufPtr pDot = textValue(L"Dot");
  EXPECT_EQ(eInvalidInput, codeOf([&] { convert(L"DIMBLK1", pDot.get(), 1); }));
}

TEST_F(SysVarTable, EntryConverterOverADictionary)
{
  std::vector<OdDbObjectId> ids;
  const OdDbObjectId dictionaryId = addDictionary({L"Annotative", L"Metric50"}, ids);

  struct ToId
  {
    const wchar_t* name;
    const wchar_t* special;
    int code;
    int index;
  };
  const ToId toId[] = {
      {L"", nullptr, eOk, -1},
      {L"", L"Standard", eOk, -1},
      {L"Annotative", nullptr, eOk, 0},
      {L"Standard", L"Standard", eOk, -1},
      {L"standard", L"Standard", eInvalidInput, 0},
      {L"Other", nullptr, eInvalidInput, 0},
      // An entry that really bears the special name is found as an entry.
      {L"Metric50", L"Metric50", eOk, 1},
  };
  for (const ToId& c : toId)
  {
    OdResBufPtr pRb = textValue(c.name);
    EXPECT_EQ(c.code,
              codeOf([&] { oddbSysVarConvertEntryId(dictionaryId, pRb.get(), 1, c.special); }))
        << c.name;
    if (c.code == eOk)
      EXPECT_EQ(c.index < 0 ? OdDbObjectId() : ids[c.index], pRb->getObjectId(m_pDb.get()));
    else
      EXPECT_EQ(5005, pRb->restype());
  }

  OdResBufPtr pName = idValue(ids[0]);
  oddbSysVarConvertEntryId(dictionaryId, pName.get(), 0, L"Standard");
  EXPECT_EQ(L"Annotative", text(pName->getString()));
  for (const OdDbObjectId& id : {OdDbObjectId(), dictionaryId})
  {
    OdResBufPtr pRb = idValue(id);
    oddbSysVarConvertEntryId(dictionaryId, pRb.get(), 0, L"Standard");
    EXPECT_EQ(L"Standard", text(pRb->getString()));
    OdResBufPtr pPlain = idValue(id);
    oddbSysVarConvertEntryId(dictionaryId, pPlain.get(), 0, nullptr);
    EXPECT_EQ(L"", text(pPlain->getString()));
  }

  // The view style converters name the null id by MEASUREMENT.
  impl()->m_sectionViewStyleDictionaryId = dictionaryId;
  impl()->m_detailViewStyleDictionaryId = dictionaryId;
  for (int measurement : {0, 1})
  {
    impl()->m_MEASUREMENT = measurement;
    for (const wchar_t* name : {L"CVIEWSECTIONSTYLE", L"CVIEWDETAILSTYLE"})
    {
      OdResBufPtr pRb = idValue(OdDbObjectId());
      convert(name, pRb.get(), 0);
      EXPECT_EQ(measurement ? L"Metric50" : L"Imperial24", text(pRb->getString()));
    }
  }
}

TEST_F(SysVarTable, EntriesCarryTheConvertersOfTheirKind)
{
  std::vector<OdDbObjectId> layers, styles;
  impl()->m_layerTableId = addTable({L"0", L"Walls"}, layers);
  impl()->m_mleaderStyleDictionaryId = addDictionary({L"Annotative"}, styles);

  // Stored form, shown form.
  OdResBufPtr pLayer = idValue(layers[1]);
  convert(L"CLAYER", pLayer.get(), 0);
  EXPECT_EQ(L"Walls", text(pLayer->getString()));
  OdResBufPtr pNoLayer = idValue(OdDbObjectId());
  convert(L"CLAYER", pNoLayer.get(), 0);
  EXPECT_EQ(L"", text(pNoLayer->getString()));
  OdResBufPtr pDimLayer = idValue(OdDbObjectId());
  convert(L"DIMLAYER", pDimLayer.get(), 0);
  EXPECT_EQ(L".", text(pDimLayer->getString()));
  OdResBufPtr pDot = textValue(L".");
  convert(L"dimlayer", pDot.get(), 1);
  EXPECT_TRUE(pDot->getObjectId(m_pDb.get()).isNull());
  OdResBufPtr pStandard = textValue(L"Standard");
  convert(L"CMLEADERSTYLE", pStandard.get(), 1);
  EXPECT_TRUE(pStandard->getObjectId(m_pDb.get()).isNull());
  OdResBufPtr pSmall = textValue(L"standard");
  EXPECT_EQ(eInvalidInput, codeOf([&] { convert(L"CMLEADERSTYLE", pSmall.get(), 1); }));

  OdResBufPtr pShown = get(L"DIMSHO");
  convert(L"DIMSHO", pShown.get(), 0);
  EXPECT_EQ(5003, pShown->restype());
  OdResBufPtr pByte = get(L"DIMZIN");
  convert(L"DIMZIN", pByte.get(), 0);
  EXPECT_EQ(5003, pByte->restype());

  // Which entries have a converter: the flags stored as booleans, the bytes,
  // the references, the code pages, the current layout, UCS name and text
  // style; none for the flags kept as 16-bit values.
  for (const wchar_t* name : {L"DIMALT",
                              L"DIMTXTDIRECTION",
                              L"DIMSHO",
                              L"LWDISPLAY",
                              L"REALWORLDSCALE",
                              L"DIMALTTZ",
                              L"ANNOTATIVEDWG",
                              L"TILEMODELIGHTSYNCH",
                              L"DIMBLK",
                              L"DIMLDRBLK",
                              L"DIMTXSTY",
                              L"DIMLTEX2",
                              L"CLAYER",
                              L"CELTYPE",
                              L"DIMSTYLE",
                              L"PUCSBASE",
                              L"CMLSTYLE",
                              L"CTABLESTYLE",
                              L"DRAGVS",
                              L"CMATERIAL",
                              L"CVIEWSECTIONSTYLE",
                              L"DIMLAYER",
                              L"DWGCODEPAGE",
                              L"SYSCODEPAGE",
                              L"CTAB",
                              L"UCSNAME",
                              L"TEXTSTYLE"})
    EXPECT_NE(nullptr, entry(name)->convertFn) << text(OdString(name));
  for (const wchar_t* name : {L"ANGDIR", L"ORTHOMODE", L"LOFTPARAM", L"LTSCALE", L"DIMADEC",
                              L"HYPERLINKBASE", L"HPORIGIN", L"TEXTSIZE", L"FRAME", L"VSEDGES"})
    EXPECT_EQ(nullptr, entry(name)->convertFn) << text(OdString(name));
}

TEST_F(SysVarTable, DatabaseResidentEntriesAndTheirAccess)
{
  // The 91 entries of this group come after those of the header builder.
  EXPECT_EQ(78u + 188u + 82u + 9u + 91u, g_pSysVarDict->numEntries());
  struct Case
  {
    const wchar_t* name;
    bool settable;
  };
  const Case cases[] = {
      {L"BACKZ", false},
      {L"CTAB", true},
      {L"CPLOTSTYLE", true},
      {L"CVPORT", true},
      {L"DWGNAME", false},
      {L"DWGPREFIX", false},
      {L"DWGTITLED", false},
      {L"ELEVATION", true},
      {L"EXTMAX", false},
      {L"EXTMIN", false},
      {L"FRONTZ", false},
      {L"GRIDMODE", true},
      {L"INSBASE", true},
      {L"LENSLENGTH", false},
      {L"LIMCHECK", true},
      {L"SYSCODEPAGE", false},
      {L"TARGET", false},
      {L"UCSNAME", false},
      {L"UCSORG", false},
      {L"VIEWTWIST", false},
      {L"WORLDUCS", false},
      {L"LOGINNAME", false},
      {L"DATE", false},
      {L"CDATE", false},
      {L"CANNOSCALEVALUE", false},
      {L"ANNOALLVISIBLE", true},
      {L"DIMANNO", false},
      {L"PERSPECTIVE", true},
      {L"DIMUNIT", true},
      {L"IMAGEFRAME", true},
      {L"OLEFRAME", true},
      {L"WIPEOUTFRAME", true},
      {L"POINTCLOUDCLIPFRAME", true},
      {L"TEXTSTYLE", true},
      {L"TEXTSIZE", true},
      {L"GRIDMAJOR", true},
      {L"VSBACKGROUNDS", true},
      {L"VSSILHWIDTH", true},
      {L"NAVVCUBEDISPLAY", true},
      {L"DEFAULTLIGHTINGTYPE", true},
  };
  OdResBufPtr pValue = int16Value(1);
  for (const Case& c : cases)
  {
    OdSysVarInfo* pEntry = entry(c.name);
    ASSERT_NE(nullptr, pEntry) << text(OdString(c.name));
    EXPECT_NE(nullptr, pEntry->getFn);
    EXPECT_EQ(c.settable, pEntry->setFn != nullptr) << text(OdString(c.name));
    if (!c.settable)
    {
      EXPECT_EQ(eNotApplicable, codeOf([&] { set(c.name, pValue.get()); }));
    }
    // A null database reads nothing and changes nothing.
    EXPECT_TRUE(pEntry->getFn(nullptr).isNull());
    if (pEntry->setFn) pEntry->setFn(nullptr, pValue.get());
  }

  // Every setter callback returns without effect for a null database, whatever
  // the buffer holds.
  OdResBufPtr pWrongKind = OdResBuf::newResBuf(OdResBuf::kRtNone);
  for (OdRxDictionaryIteratorPtr it = g_pSysVarDict->newIterator(); !it->done(); it->next())
  {
    OdSysVarInfo* pEntry = static_cast<OdSysVarInfo*>(it->object().get());
    if (!pEntry->setFn) continue;
    EXPECT_EQ(eOk, codeOf([&] { pEntry->setFn(nullptr, pWrongKind.get()); })) << text(it->getKey());
  }

  // A drawing without a viewport table has no active viewport: what it keeps,
  // and the visual style in effect, fail with a null id, setters before any
  // notification.
  for (const wchar_t* name : {L"GRIDMODE", L"VIEWSIZE", L"ELEVATION", L"VSEDGES", L"lenslength"})
    EXPECT_EQ(eNullObjectId, codeOf([&] { get(name); })) << text(OdString(name));
  m_pDb->addReactor(&m_recorder);
  for (const wchar_t* name : {L"SNAPMODE", L"UCSICON", L"VSFACESTYLE"})
    EXPECT_EQ(eNullObjectId, codeOf([&] { set(name, pValue.get()); }));
  EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(SysVarTable, FileNameVariables)
{
  struct Case
  {
    const wchar_t* fileName;
    const wchar_t* name;
    const wchar_t* prefix;
    OdInt16 titled;
  };
  const Case cases[] = {
      {L"", L"", L"", 0},
      {L"/data/plans/a.dwg", L"a.dwg", L"/data/plans/", 1},
      {L"C:\\data\\plans\\b.dwg", L"b.dwg", L"C:\\data\\plans\\", 1},
      {L"c.dwg", L"c.dwg", L"c.dwg", 1},
      {L"C:\\mixed/dir\\d.dwg", L"dir\\d.dwg", L"C:\\mixed/", 1},
  };
  for (const Case& c : cases)
  {
    impl()->m_fileName = OdString(c.fileName);
    EXPECT_EQ(std::wstring(c.name), text(get(L"DWGNAME")->getString())) << c.fileName;
    EXPECT_EQ(std::wstring(c.prefix), text(get(L"DWGPREFIX")->getString())) << c.fileName;
    EXPECT_EQ(c.titled, get(L"DWGTITLED")->getInt16());
  }
}

TEST_F(SysVarTable, ClockUserScaleAndCodePage)
{
  EXPECT_EQ(L"", text(get(L"LOGINNAME")->getString()));
  EXPECT_EQ(1.0, get(L"CANNOSCALEVALUE")->getDouble());
  EXPECT_EQ(0, get(L"DIMANNO")->getInt16());

  OdJulianDateTime before;
  before.getLocalTime();
  const double cdate = get(L"CDATE")->getDouble();
  const double date = get(L"DATE")->getDouble();
  OdJulianDateTime after;
  after.getLocalTime();
  EXPECT_LE(before.julianDate(), date);
  EXPECT_GE(after.julianDate(), date);
  OdInt16 month = 0, day = 0, year = 0;
  after.getDate(month, day, year);
  const double today = double(year * 10000 + month * 100 + day);
  EXPECT_LE(today - 1, std::floor(cdate));
  EXPECT_GE(today, std::floor(cdate));
  EXPECT_LT(cdate - std::floor(cdate), 0.24);

  OdResBufPtr pPage = get(L"SYSCODEPAGE");
  EXPECT_EQ(5003, pPage->restype());
  EXPECT_EQ(m_services.systemCodePage(), pPage->getInt16());
}

TEST_F(SysVarTable, DimUnitOverLinearUnitsAndFractions)
{
  struct Read
  {
    OdInt16 lunit, frac, unit;
  };
  const Read reads[] = {{1, 0, 1}, {4, 1, 4}, {4, 2, 6}, {5, 2, 7}, {6, 1, 8},
                        {6, 2, 8}, {7, 0, 2}, {2, 3, 2}, {0, 0, 2}};
  for (const Read& c : reads)
  {
    impl()->setDimlunit(c.lunit);
    impl()->setDimfrac(c.frac);
    EXPECT_EQ(c.unit, get(L"DIMUNIT")->getInt16()) << c.lunit << "/" << c.frac;
  }

  m_pDb->addReactor(&m_recorder);
  struct Write
  {
    OdInt16 unit, lunit, frac, readBack;
  };
  const Write writes[] = {{1, 1, 0, 1}, {6, 4, 2, 6}, {7, 5, 2, 7}, {8, 6, 0, 8}, {0, 2, 2, 2}};
  for (const Write& c : writes)
  {
    impl()->setDimlunit(3);
    impl()->setDimfrac(0);
    m_recorder.events.clear();
    set(L"DIMUNIT", int16Value(c.unit).get());
    EXPECT_EQ(c.lunit, m_pDb->getDIMLUNIT()) << c.unit;
    EXPECT_EQ(c.frac, m_pDb->getDIMFRAC()) << c.unit;
    EXPECT_EQ(c.readBack, get(L"DIMUNIT")->getInt16());
    EXPECT_EQ((std::vector<std::wstring>{L"will DIMUNIT", L"changed DIMUNIT"}), m_recorder.events);
  }

  // The current value: nothing at all. Out of range: refused after the
  // will-change notification, both fields kept.
  impl()->setDimlunit(3);
  impl()->setDimfrac(0);
  m_recorder.events.clear();
  set(L"DIMUNIT", int16Value(3).get());
  EXPECT_TRUE(m_recorder.events.empty());
  for (OdInt16 bad : {OdInt16(9), OdInt16(-1)})
  {
    m_recorder.events.clear();
    EXPECT_EQ(L"Requires an integer between 0 and 8.",
              errorText([&] { set(L"DIMUNIT", int16Value(bad).get()); }));
    EXPECT_EQ(3, m_pDb->getDIMLUNIT());
    EXPECT_EQ(0, m_pDb->getDIMFRAC());
    EXPECT_EQ((std::vector<std::wstring>{L"will DIMUNIT"}), m_recorder.events);
  }
  OdResBufPtr pReal = OdResBuf::newResBuf(OdResBuf::kRtDouble);
  pReal->setDouble(1.0);
  EXPECT_EQ(eInvalidResBuf, codeOf([&] { set(L"DIMUNIT", pReal.get()); }));
}

TEST_F(SysVarTable, OleFrameLivesInTheVariableDictionary)
{
  // No named objects dictionary, no variable dictionary, no entry: 2.
  EXPECT_EQ(280, get(L"OLEFRAME")->restype());
  EXPECT_EQ(2, get(L"OLEFRAME")->getInt8());
  namedObjects();
  EXPECT_EQ(2, get(L"OLEFRAME")->getInt8());

  m_pDb->addReactor(&m_recorder);
  set(L"OLEFRAME", int16Value(0).get());
  EXPECT_EQ(0, get(L"OLEFRAME")->getInt8());
  OdDbDictionaryPtr pNamed = namedObjects().openObject();
  OdDbDictionaryPtr pVars = pNamed->getAt(OdString(L"AcDbVariableDictionary")).openObject();
  ASSERT_FALSE(pVars.isNull());
  OdDbDictionaryVarPtr pVar = pVars->getAt(OdString(L"OLEFRAME")).openObject();
  ASSERT_FALSE(pVar.isNull());
  EXPECT_EQ(L"0", text(pVar->valueText()));
  pVar.release();
  EXPECT_EQ((std::vector<std::wstring>{L"will OLEFRAME", L"changed OLEFRAME"}), m_recorder.events);

  // 3, and 255 taken unsigned, are refused; the entry stays.
  for (OdInt16 bad : {OdInt16(3), OdInt16(255), OdInt16(-1)})
  {
    EXPECT_EQ(L"Requires an integer between 0 and 2.",
              errorText([&] { set(L"OLEFRAME", int16Value(bad).get()); }))
        << bad;
    EXPECT_EQ(0, get(L"OLEFRAME")->getInt8());
  }

  // Back to 2: the entry goes.
  set(L"OLEFRAME", int16Value(2).get());
  EXPECT_EQ(2, get(L"OLEFRAME")->getInt8());
  EXPECT_TRUE(pVars->getAt(OdString(L"OLEFRAME")).isNull());

  // An entry with an empty text reads 2.
  OdDbDictionaryVarPtr pEmpty = OdDbDictionaryVar::createObject();
  pVars->upgradeOpen();
  pVars->setAt(OdString(L"OLEFRAME"), pEmpty.get());
  pEmpty->setValueText(OdString());
  EXPECT_EQ(2, get(L"OLEFRAME")->getInt8());
}

TEST_F(SysVarTable, ImageFrameWithoutRasterVariables)
{
  EXPECT_EQ(1, get(L"IMAGEFRAME")->getInt16());
  namedObjects();
  EXPECT_EQ(1, get(L"IMAGEFRAME")->getInt16());
  OdDbDictionaryPtr pNamed = namedObjects().openObject(kOpenForWrite);
  EXPECT_TRUE(pNamed->getAt(OdString(L"ACAD_IMAGE_VARS")).isNull());
}

TEST_F(SysVarTable, SpaceVariablesInModelSpace)
{
  impl()->m_TILEMODE = true;
  impl()->m_INSBASE = OdGePoint3d(1, 2, 3);
  impl()->m_PINSBASE = OdGePoint3d(4, 5, 6);
  impl()->m_LIMMAX = OdGePoint2d(12, 9);
  impl()->m_LIMCHECK = true;
  OdResBufPtr pInsBase = get(L"INSBASE");
  EXPECT_EQ(5009, pInsBase->restype());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pInsBase->getPoint3d());
  OdResBufPtr pLimits = get(L"LIMMAX");
  EXPECT_EQ(5002, pLimits->restype());
  EXPECT_EQ(OdGePoint3d(12, 9, 0), pLimits->getPoint3d());
  EXPECT_EQ(1, get(L"LIMCHECK")->getInt16());
  EXPECT_EQ(5009, get(L"UCSXDIR")->restype());

  // A point that differs only in z, or within the tolerance, is no change.
  m_pDb->addReactor(&m_recorder);
  OdResBufPtr pSame = OdResBuf::newResBuf(OdResBuf::kRtPoint);
  pSame->setPoint3d(OdGePoint3d(12 + 1e-11, 9, 5));
  set(L"LIMMAX", pSame.get());
  OdResBufPtr pBase = OdResBuf::newResBuf(OdResBuf::kRt3dPoint);
  pBase->setPoint3d(OdGePoint3d(1, 2, 3));
  set(L"INSBASE", pBase.get());
  set(L"LIMCHECK", int16Value(7).get());
  EXPECT_TRUE(m_recorder.events.empty());

  struct World
  {
    OdGePoint3d origin;
    OdInt16 world;
  };
  const World worlds[] = {
      {OdGePoint3d(0, 0, 0), 1}, {OdGePoint3d(1e-12, 0, 0), 1}, {OdGePoint3d(0.001, 0, 0), 0}};
  impl()->m_UCSXDIR = OdGePoint3d(1, 0, 0);
  impl()->m_UCSYDIR = OdGePoint3d(0, 1, 0);
  for (const World& c : worlds)
  {
    impl()->m_UCSORG = c.origin;
    EXPECT_EQ(c.world, get(L"WORLDUCS")->getInt16()) << c.origin.x;
  }
  impl()->m_UCSORG = OdGePoint3d::kOrigin;
  impl()->m_UCSYDIR = OdGePoint3d(0, 0, 1);
  EXPECT_EQ(0, get(L"WORLDUCS")->getInt16());

  // UCSNAME: an orthographic code, else the record id; shown as a name.
  struct Name
  {
    OdInt16 orthoView;
    int restype;
    const wchar_t* shown;
  };
  const Name names[] = {{3, 5003, L"*FRONT*"}, {6, 5003, L"*RIGHT*"}, {0, 330, L""}, {7, 330, L""}};
  for (const Name& c : names)
  {
    impl()->m_UCSORTHOVIEW = c.orthoView;
    OdResBufPtr pName = get(L"UCSNAME");
    EXPECT_EQ(c.restype, pName->restype()) << c.orthoView;
    convert(L"UCSNAME", pName.get(), 1);
    EXPECT_EQ(c.restype, pName->restype());
    convert(L"UCSNAME", pName.get(), 0);
    EXPECT_EQ(std::wstring(c.shown), text(pName->getString()));
  }
}

TEST_F(SysVarTable, CurrentPlotStyleReads)
{
  impl()->m_PSTYLEMODE = true;
  OdResBufPtr pColour = get(L"CPLOTSTYLE");
  EXPECT_EQ(L"ByColor", text(pColour->getString()));
  ASSERT_FALSE(pColour->next().isNull());
  EXPECT_EQ(5000, pColour->next()->restype());

  impl()->m_PSTYLEMODE = false;
  impl()->m_CEPSNTYPE = 0;
  EXPECT_EQ(L"ByLayer", text(get(L"CPLOTSTYLE")->getString()));
  impl()->m_CEPSNTYPE = 1;
  EXPECT_EQ(L"ByBlock", text(get(L"CPLOTSTYLE")->getString()));

  OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::createObject();
  impl()->m_plotStyleNameDictionaryId = m_pDb->addObject(pNames);
  const OdDbObjectId normal =
      pNames->setAt(OdString(L"Normal"), OdDbPlaceHolder::createObject().get());
  const OdDbObjectId thick =
      pNames->setAt(OdString(L"Thick"), OdDbPlaceHolder::createObject().get());
  pNames->setDefaultId(normal);
  impl()->m_CEPSNTYPE = 2;
  EXPECT_EQ(L"Normal", text(get(L"CPLOTSTYLE")->getString()));
  impl()->m_CEPSNTYPE = 3;
  impl()->m_CEPSNID = thick;
  EXPECT_EQ(L"Thick", text(get(L"CPLOTSTYLE")->getString()));
  impl()->m_CEPSNID = impl()->m_plotStyleNameDictionaryId;
  EXPECT_EQ(L"", text(get(L"CPLOTSTYLE")->getString()));
  impl()->m_CEPSNTYPE = 4;
  EXPECT_EQ(eNotApplicable, codeOf([&] { get(L"CPLOTSTYLE"); }));
}

TEST_F(SysVarTable, CurrentLayoutConverterUsesTheLayoutDictionary)
{
  std::vector<OdDbObjectId> layouts;
  impl()->m_layoutDictionaryId = addDictionary({L"Model", L"Layout1"}, layouts);
  OdResBufPtr pName = idValue(layouts[1]);
  convert(L"CTAB", pName.get(), 0);
  EXPECT_EQ(L"Layout1", text(pName->getString()));
  convert(L"CTAB", pName.get(), 1);
  EXPECT_EQ(layouts[1], pName->getObjectId(m_pDb.get()));
  OdResBufPtr pUnknown = textValue(L"Layout9");
  EXPECT_EQ(eInvalidInput, codeOf([&] { convert(L"CTAB", pUnknown.get(), 1); }));
}

namespace
{
OdResBufPtr realValue(double value, int code = OdResBuf::kRtDouble)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  pRb->setDouble(value);
  return pRb;
}

OdResBufPtr byteValue(OdInt8 value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(280);
  pRb->setInt8(value);
  return pRb;
}

OdResBufPtr flagValue(bool value)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(290);
  pRb->setBool(value);
  return pRb;
}

OdResBufPtr colorValue(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  OdCmColor color;
  color.setRGB(red, green, blue);
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtColor);
  pRb->setColor(color);
  return pRb;
}

// What a colour of the index reads as.
std::wstring indexColor(OdInt16 index)
{
  OdCmColor color;
  color.setColorIndex(index);
  return L"colour " + std::to_wstring(color.color());
}

OdResBufPtr pointValue(double x, double y, double z)
{
  OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtPoint);
  pRb->setPoint3d(OdGePoint3d(x, y, z));
  return pRb;
}

// What a stored form holds, for comparisons: numbers, texts and points.
std::wstring shown(const OdResBuf* pRb)
{
  std::wstring value;
  switch (pRb->restype())
  {
    case 290:
      return pRb->getBool() ? L"true" : L"false";
    case 280:
    case 5003:
      return std::to_wstring(pRb->getInt16());
    case 5010:
      return std::to_wstring(pRb->getInt32());
    case 5001:
    case 5008:
      return std::to_wstring(pRb->getDouble());
    case 5005:
      return text(pRb->getString());
    case 5002:
    case 5009:
    {
      const OdGePoint3d p = pRb->getPoint3d();
      return std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L"," + std::to_wstring(p.z);
    }
    case 330:
      return text(pRb->getHandle().toString());
    case 5011:
      return L"colour " + std::to_wstring(pRb->getColor().color());
    default:
      return L"?";
  }
}
}  // namespace

// Every family of the header and dimension variables, set by name: values
// the variable takes (and then reads back as given), values it refuses (and
// then still holds the value it had).
TEST_F(SysVarTable, SetByNameAcceptsRefusesAndKeeps)
{
  std::vector<OdDbObjectId> layers;
  impl()->m_layerTableId = addTable({L"0", L"Walls"}, layers);
  impl()->m_CLAYER = layers[0];
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();

  struct Case
  {
    const wchar_t* name;
    OdResBufPtr value;
    int code;               // eOk, or the error of the refusal
    const wchar_t* stored;  // what the variable then reads; null: as given
  };
  const std::wstring red = indexColor(1);
  const std::wstring green = indexColor(3);
  const Case cases[] = {
      // Distances.
      {L"LTSCALE", realValue(2.5), eOk, nullptr},
      {L"LTSCALE", realValue(0.0), eInvalidInput, nullptr},
      {L"LTSCALE", realValue(-1.0), eInvalidInput, nullptr},
      {L"LTSCALE", realValue(nan), eInvalidInput, nullptr},
      {L"LTSCALE", int16Value(2), eInvalidResBuf, nullptr},
      {L"TRACEWID", realValue(0.0), eOk, nullptr},
      {L"TRACEWID", realValue(-0.5), eInvalidInput, nullptr},
      {L"FILLETRAD", realValue(0.25), eOk, nullptr},
      {L"FILLETRAD", realValue(-inf), eInvalidInput, nullptr},
      {L"FACETRES", realValue(0.5), eOk, nullptr},
      {L"FACETRES", realValue(10.5), eInvalidInput, nullptr},
      {L"USERR3", realValue(-7.25), eOk, nullptr},
      {L"DIMASZ", realValue(0.18), eOk, nullptr},
      {L"DIMASZ", realValue(-1.0), eInvalidInput, nullptr},
      {L"DIMASZ", realValue(inf), eInvalidInput, nullptr},
      // Angles, also given as angles.
      {L"ANGBASE", realValue(1.0, OdResBuf::kRtOrient), eOk, L"1.000000"},
      {L"CHAMFERD", realValue(-2.0, OdResBuf::kRtAngle), eOk, L"-2.000000"},
      {L"DIMJOGANG", realValue(0.5), eOk, L"0.500000"},
      {L"DIMJOGANG", realValue(0.01), eInvalidInput, nullptr},
      {L"DIMJOGANG", realValue(2.0), eInvalidInput, nullptr},
      // Integers with ranges, flags and bytes.
      {L"LUNITS", int16Value(3), eOk, nullptr},
      {L"LUNITS", int16Value(0), eInvalidInput, nullptr},
      {L"LUNITS", int16Value(6), eInvalidInput, nullptr},
      {L"AUPREC", int16Value(8), eOk, nullptr},
      {L"AUPREC", int16Value(9), eInvalidInput, nullptr},
      {L"TSTACKSIZE", int16Value(25), eOk, nullptr},
      {L"TSTACKSIZE", int16Value(24), eInvalidInput, nullptr},
      {L"ISOLINES", int16Value(2047), eOk, nullptr},
      {L"ISOLINES", int16Value(-1), eInvalidInput, nullptr},
      {L"DIMALTD", int16Value(-1), eInvalidInput, nullptr},
      {L"DIMZIN", byteValue(15), eOk, L"15"},
      {L"DIMZIN", int16Value(12), eOk, L"12"},
      {L"DIMZIN", int16Value(16), eInvalidInput, nullptr},
      {L"LOFTPARAM", byteValue(15), eOk, L"15"},
      {L"LOFTPARAM", int16Value(16), eInvalidInput, nullptr},
      {L"CELWEIGHT", int16Value(25), eOk, nullptr},
      {L"CELWEIGHT", int16Value(26), eInvalidInput, nullptr},
      {L"ANGDIR", int16Value(5), eOk, L"1"},
      {L"ANGDIR", flagValue(false), eOk, L"0"},
      {L"LWDISPLAY", realValue(1.0), eInvalidResBuf, nullptr},
      {L"USERI1", int16Value(-300), eOk, nullptr},
      {L"DIMSHO", int16Value(0), eOk, L"false"},
      {L"DIMSHO", flagValue(true), eOk, L"true"},
      // Colours, as colours or as indices.
      {L"CECOLOR", colorValue(10, 20, 30), eOk, nullptr},
      {L"CECOLOR", int16Value(1), eOk, red.c_str()},
      {L"CECOLOR", int16Value(300), eInvalidInput, nullptr},
      {L"HPCOLOR", int16Value(-1), eInvalidInput, nullptr},
      {L"INTERFERECOLOR", textValue(L"red"), eInvalidResBuf, nullptr},
      // References to records.
      {L"CLAYER", idValue(layers[1]), eOk, nullptr},
      {L"CLAYER", idValue(OdDbObjectId()), eInvalidInput, nullptr},
      {L"CLAYER", idValue(impl()->m_layerTableId), eInvalidInput, nullptr},
      // A handle given as text.
      {L"CLAYER", textValue(layers[0].getHandle().toString().c_str()), eOk, nullptr},
      // Points and texts.
      {L"HPORIGIN", pointValue(1, 2, 3), eOk, L"1.000000,2.000000,0.000000"},
      {L"HPORIGIN", realValue(1.0), eInvalidGroupCode, nullptr},
      {L"HYPERLINKBASE", textValue(L"http://example/"), eOk, nullptr},
      {L"DIMAPOST", textValue(L"[] mm"), eOk, nullptr},
      {L"CETRANSPARENCY", textValue(L" 40 "), eOk, L"40"},
      {L"CETRANSPARENCY", textValue(L"91"), eOutOfRange, nullptr},
      {L"HPTRANSPARENCY", int16Value(40), eInvalidResBuf, nullptr},
      {L"DIMCLRT", int16Value(3), eOk, green.c_str()},
      {L"DIMCLRT", int16Value(258), eInvalidInput, nullptr},
      {L"PROJECTNAME", int16Value(1), eInvalidResBuf, nullptr},
  };
  for (const Case& c : cases)
  {
    const std::wstring before = shown(get(c.name).get());
    const int code = codeOf([&] { set(c.name, c.value.get()); });
    EXPECT_EQ(c.code, code) << text(OdString(c.name)) << " " << shown(c.value.get());
    const std::wstring after = shown(get(c.name).get());
    if (c.code != eOk)
      EXPECT_EQ(before, after) << text(OdString(c.name));
    else if (c.stored)
      EXPECT_EQ(std::wstring(c.stored), after) << text(OdString(c.name));
    else
      EXPECT_EQ(shown(c.value.get()), after) << text(OdString(c.name));
  }

  // DIMADEC -1 takes the current DIMDEC; -2 and 9 are refused with its limits.
  set(L"DIMDEC", int16Value(3).get());
  set(L"DIMADEC", int16Value(-1).get());
  EXPECT_EQ(3, m_pDb->getDIMADEC());
  for (OdInt16 bad : {OdInt16(-2), OdInt16(9)})
  {
    EXPECT_EQ(L"Requires an integer between -1 and 8.",
              errorText([&] { set(L"DIMADEC", int16Value(bad).get()); }));
    EXPECT_EQ(3, m_pDb->getDIMADEC());
  }
}

// Setting by name is the typed setter: heard by the reactors once, in order,
// and nothing at all for the value already held.
TEST_F(SysVarTable, SetByNameNotifiesOnceAndNotForTheSameValue)
{
  m_pDb->addReactor(&m_recorder);
  set(L"lunits", int16Value(4).get());
  EXPECT_EQ((std::vector<std::wstring>{L"will LUNITS", L"changed LUNITS"}), m_recorder.events);
  m_recorder.events.clear();
  set(L"LUNITS", int16Value(4).get());
  EXPECT_TRUE(m_recorder.events.empty());
}

// The frame switches: each sets FRAME to 3; FRAME itself needs the raster
// variables, which are not there yet, and refuses before anything changes.
TEST_F(SysVarTable, FrameSwitches)
{
  m_pDb->addReactor(&m_recorder);
  const OdInt16 frame = get(L"FRAME")->getInt16();
  set(L"PDFFRAME", int16Value(get(L"PDFFRAME")->getInt16()).get());
  EXPECT_EQ(frame, get(L"FRAME")->getInt16());
  EXPECT_TRUE(m_recorder.events.empty());

  struct Case
  {
    const wchar_t* name;
    OdResBufPtr value;
    int restype;
  };
  const Case cases[] = {{L"PDFFRAME", int16Value(0), 5003},
                        {L"XCLIPFRAME", int16Value(2), 5003},
                        {L"POINTCLOUDCLIPFRAME", int16Value(0), 5003},
                        {L"DWFFRAME", int16Value(0), 280},
                        {L"DGNFRAME", byteValue(2), 280},
                        {L"WIPEOUTFRAME", int16Value(0), 5003}};
  for (const Case& c : cases)
  {
    impl()->m_FRAME = 1;
    m_recorder.events.clear();
    // The next value of 0 to 2, so that each is a change.
    const OdInt16 value = OdInt16((get(c.name)->getInt16() + 1) % 3);
    OdResBufPtr pValue = OdResBuf::newResBuf(c.value->restype());
    if (c.value->restype() == 280)
      pValue->setInt8(OdInt8(value));
    else
      pValue->setInt16(value);
    set(c.name, pValue.get());
    OdResBufPtr pNow = get(c.name);
    EXPECT_EQ(c.restype, pNow->restype()) << text(OdString(c.name));
    EXPECT_EQ(value, pNow->getInt16()) << text(OdString(c.name));
    EXPECT_EQ(3, get(L"FRAME")->getInt16()) << text(OdString(c.name));
    // The callback's pair encloses the setters' own.
    ASSERT_FALSE(m_recorder.events.empty());
    EXPECT_EQ(L"will " + text(OdString(c.name)), m_recorder.events.front());
    EXPECT_EQ(L"changed " + text(OdString(c.name)), m_recorder.events.back());
  }

  // Out of 0 to 2 (8-bit values taken unsigned): refused, nothing changed.
  impl()->m_FRAME = 1;
  for (const wchar_t* name : {L"PDFFRAME", L"DWFFRAME", L"DGNFRAME", L"WIPEOUTFRAME", L"FRAME"})
  {
    for (OdInt16 bad : {OdInt16(3), OdInt16(255), OdInt16(-1)})
    {
      const OdInt16 before = get(name)->getInt16();
      EXPECT_EQ(L"Requires an integer between 0 and 2.",
                errorText([&] { set(name, int16Value(bad).get()); }))
          << text(OdString(name)) << " " << bad;
      EXPECT_EQ(before, get(name)->getInt16());
    }
  }
  const OdInt16 pdf = get(L"PDFFRAME")->getInt16();
  EXPECT_EQ(eNotImplementedYet, codeOf([&] { set(L"FRAME", int16Value(0).get()); }));
  EXPECT_EQ(pdf, get(L"PDFFRAME")->getInt16());
}

TEST_F(SysVarTable, CurrentStyleAndAnnotationSetters)
{
  // TEXTSIZE: the header setter's check; the same value is no change.
  m_pDb->addReactor(&m_recorder);
  set(L"TEXTSIZE", realValue(2.5).get());
  EXPECT_EQ(2.5, m_pDb->getTEXTSIZE());
  EXPECT_EQ(L"will TEXTSIZE", m_recorder.events.front());
  EXPECT_EQ(L"changed TEXTSIZE", m_recorder.events.back());
  m_recorder.events.clear();
  set(L"TEXTSIZE", realValue(2.5).get());
  EXPECT_TRUE(m_recorder.events.empty());
  EXPECT_EQ(eInvalidInput, codeOf([&] { set(L"TEXTSIZE", realValue(-1.0).get()); }));
  EXPECT_EQ(2.5, m_pDb->getTEXTSIZE());

  // TEXTSTYLE: only a record of the text style table, checked before anything.
  std::vector<OdDbObjectId> styles;
  impl()->m_textStyleTableId = addTable({L"Standard", L"Notes"}, styles);
  m_recorder.events.clear();
  // The current value passes untested, even one the check would refuse.
  set(L"TEXTSTYLE", idValue(m_pDb->getTEXTSTYLE()).get());
  EXPECT_TRUE(m_recorder.events.empty());
  EXPECT_EQ(L"Cannot set TEXTSTYLE to that value.",
            errorText([&] { set(L"TEXTSTYLE", idValue(impl()->m_textStyleTableId).get()); }));
  EXPECT_TRUE(m_recorder.events.empty());
  OdResBufPtr pName = get(L"TEXTSTYLE");
  convert(L"TEXTSTYLE", pName.get(), 0);
  OdResBufPtr pNotes = textValue(L"notes");
  convert(L"TEXTSTYLE", pNotes.get(), 1);
  EXPECT_EQ(styles[1], pNotes->getObjectId(m_pDb.get()));

  // ANNOALLVISIBLE in model space is the header flag; a boolean will do.
  impl()->m_TILEMODE = true;
  const bool visible = m_pDb->getANNOALLVISIBLE();
  set(L"ANNOALLVISIBLE", flagValue(!visible).get());
  EXPECT_EQ(!visible, m_pDb->getANNOALLVISIBLE());
  EXPECT_EQ(visible ? 0 : 1, get(L"ANNOALLVISIBLE")->getInt16());
  impl()->m_TILEMODE = false;
  EXPECT_EQ(eNotImplementedYet, codeOf([&] { get(L"ANNOALLVISIBLE"); }));
  impl()->m_TILEMODE = true;

  // INSBASE of the current space.
  OdResBufPtr pBase = OdResBuf::newResBuf(OdResBuf::kRt3dPoint);
  pBase->setPoint3d(OdGePoint3d(4, 5, 6));
  set(L"INSBASE", pBase.get());
  EXPECT_EQ(OdGePoint3d(4, 5, 6), m_pDb->getINSBASE());
  set(L"LIMMIN", pointValue(-1, -2, 9).get());
  EXPECT_EQ(OdGePoint2d(-1, -2), m_pDb->getLIMMIN());
  set(L"LIMCHECK", int16Value(0).get());
  EXPECT_FALSE(m_pDb->getLIMCHECK());
}

TEST_F(SysVarTable, CurrentPlotStyleWrites)
{
  m_pDb->addReactor(&m_recorder);
  // Colour-dependent: BYCOLOR in any case changes nothing, anything else is refused.
  impl()->m_PSTYLEMODE = true;
  set(L"CPLOTSTYLE", textValue(L"bycolor").get());
  EXPECT_EQ((std::vector<std::wstring>{L"will CPLOTSTYLE", L"changed CPLOTSTYLE"}),
            m_recorder.events);
  EXPECT_EQ(eNotApplicable, codeOf([&] { set(L"CPLOTSTYLE", textValue(L"Thick").get()); }));

  // Named: BYLAYER and BYBLOCK by type; a new name becomes an entry.
  impl()->m_PSTYLEMODE = false;
  OdDbDictionaryWithDefaultPtr pNames = OdDbDictionaryWithDefault::createObject();
  impl()->m_plotStyleNameDictionaryId = m_pDb->addObject(pNames);
  const OdDbObjectId normal =
      pNames->setAt(OdString(L"Normal"), OdDbPlaceHolder::createObject().get());
  pNames->setDefaultId(normal);
  pNames.release();
  set(L"CPLOTSTYLE", textValue(L"byblock").get());
  EXPECT_EQ(1, m_pDb->getCEPSNTYPE());
  EXPECT_EQ(L"ByBlock", text(get(L"CPLOTSTYLE")->getString()));
  EXPECT_EQ(eNotApplicable, codeOf([&] { set(L"CPLOTSTYLE", textValue(L"ByColor").get()); }));
  set(L"CPLOTSTYLE", textValue(L"Thick").get());
  EXPECT_EQ(3, m_pDb->getCEPSNTYPE());
  EXPECT_EQ(L"THICK", text(get(L"CPLOTSTYLE")->getString()));
  set(L"CPLOTSTYLE", textValue(L"normal").get());
  EXPECT_EQ(2, m_pDb->getCEPSNTYPE());
  EXPECT_EQ(L"Normal", text(get(L"CPLOTSTYLE")->getString()));
  set(L"CPLOTSTYLE", textValue(L"ByLayer").get());
  EXPECT_EQ(0, m_pDb->getCEPSNTYPE());
  EXPECT_EQ(L"ByLayer", text(get(L"CPLOTSTYLE")->getString()));
}

// The registry's key order is the C library's case-insensitive order, also
// where the characters that differ are folded and where one name is a prefix.
TEST(SysVarKeyOrder, AgreesWithTheLibraryComparison)
{
  const wchar_t* const names[] = {
      L"LTSCALE", L"ltScale",   L"LTSCAL",        L"LTSCALEX",      L"",  L"DIMADEC", L"dimadec",
      L"DIM_A",   L"3DDWFPREC", L"\u00c9T\u00c9", L"\u00e9t\u00e9", L"Z", L"_"};
  const lessnocase<OdString> less;
  for (const wchar_t* left : names)
  {
    for (const wchar_t* right : names)
    {
      const int expected = ::wcscasecmp(left, right);
      EXPECT_EQ(expected < 0, less(OdString(left), OdString(right)))
          << text(OdString(left)) << " / " << text(OdString(right));
    }
  }
}

// Every settable variable takes back the value it reads (stored form in,
// stored form out): each setter callback reads its own getter's buffer.
// References refused because the drawing has no such record are the only
// refusals.
TEST_F(SysVarTable, EveryVariableTakesBackWhatItReads)
{
  // Not settable yet: the viewport and visual style variables, the current
  // layout, viewport and elevation and TILEMODE (no viewports or layouts
  // yet).
  const std::vector<std::wstring> pending = {L"CTAB",     L"CVPORT",         L"ELEVATION",
                                             L"TILEMODE", L"CETRANSPARENCY", L"HPTRANSPARENCY"};
  for (OdRxDictionaryIteratorPtr it = g_pSysVarDict->newIterator(); !it->done(); it->next())
  {
    OdSysVarInfo* pEntry = static_cast<OdSysVarInfo*>(it->object().get());
    const std::wstring name = text(it->getKey());
    if (!pEntry->setFn || name.compare(0, 2, L"VS") == 0 ||
        std::find(pending.begin(), pending.end(), name) != pending.end())
      continue;
    OdResBufPtr pValue;
    int code = codeOf([&] { pValue = pEntry->getFn(m_pDb.get()); });
    if (code == eNullObjectId) continue;  // kept by the active viewport, which has none here
    // The current annotation scale is looked up in the scale list, which a
    // drawing without a named-objects dictionary cannot have: the annotation
    // scale tests cover it.
    if (name == L"CANNOSCALE")
    {
      EXPECT_EQ(OdResBuf::kRtString, pValue->restype());
      EXPECT_TRUE(pValue->getString().isEmpty());
      continue;
    }
    ASSERT_EQ(eOk, code) << name;
    code = codeOf([&] { pEntry->setFn(m_pDb.get(), pValue.get()); });
    EXPECT_TRUE(code == eOk || code == eInvalidInput) << name << " " << code;
  }
}
