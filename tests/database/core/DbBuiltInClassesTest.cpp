// The built-in class table and the DWG class map: every row, the entries the module start fills and what they answer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "DbBuiltInClasses.h"
#include "DbStreamClassesHook.h"
#include "DbSystemServices.h"
#include "DwgStreamClasses.h"
#include "OdDbCurve.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUCSTable.h"
#include "OdDbDwgClassMap.h"
#include "OdDbObject.h"
#include "OdDbViewTable.h"
#include "OdDbXrecord.h"
#include "OdDwgModule.h"
#include "OdModelerTools.h"
#include "OdRxDictionary.h"
#include "OdResBuf.h"
#include "OdRxDynamicLinker.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace
{
using dbservices::StreamClassesFixture;

const wchar_t kModuleName[] = L"RU_Vo.dll";
const unsigned kUnfilledPositions[] = {0, 9, 54, 55, 58, 59, 75};

class BuiltInClasses : public StreamClassesFixture
{
 protected:
  void SetUp() override
  {
    StreamClassesFixture::SetUp();
    ASSERT_NE(nullptr, odrxLoadModule(OdString(kModuleName), &OdDwgModule::createModule));
    m_pMap = oddbDwgClassMap();
    ASSERT_NE(nullptr, m_pMap);
  }
  void TearDown() override
  {
    EXPECT_TRUE(odrxGetDynamicLinker()->unloadModule(OdString(kModuleName)));
    EXPECT_EQ(nullptr, oddbDwgClassMap()) << "the map goes with the module object";
    StreamClassesFixture::TearDown();
  }

  OdDbDwgClassMap* m_pMap = nullptr;
};

// The rows whose numbers differ from 19, 0, 0, 0x183.
struct Numbers
{
  int dwgVersion, maintVersion;
  OdUInt32 proxyFlags, customFlags;
};
const std::map<unsigned, Numbers> kSpecialRows = {
    {73, {19, 0, 0, 0x103}},     {74, {21, 0, 0x8000, 0x103}}, {76, {22, 42, 0, 0x183}},
    {77, {20, 0, 0x8000, 0x183}}, {78, {20, 0, 0x8000, 0x183}}, {79, {21, 0, 0x8000, 0x183}},
    {80, {22, 42, 0, 0x183}},    {81, {19, 0, 0, 0x103}},      {82, {22, 42, 0, 0x103}},
};
}  // namespace

TEST_F(BuiltInClasses, TheTableRows)
{
  const OdDbBuiltInClassRow* pRows = oddbBuiltInClassRows();
  std::set<std::wstring> names;
  std::map<std::wstring, std::vector<unsigned>> byDxfName;
  unsigned previous = 0;
  for (int i = 0; i < kOdDbBuiltInClassCount; ++i)
  {
    const OdDbBuiltInClassRow& row = pRows[i];
    SCOPED_TRACE(row.type);
    EXPECT_GT(row.type, previous) << "rows in type order";
    previous = row.type;
    EXPECT_LE(row.type, 82u);
    EXPECT_EQ(&row, oddbBuiltInClassRow(row.type));
    EXPECT_TRUE(names.insert(row.className).second) << "class names are unique";
    EXPECT_EQ(0, std::wstring(row.className).find(L"AcDb"));
    byDxfName[row.dxfName].push_back(row.type);
    const auto special = kSpecialRows.find(row.type);
    const Numbers expected = special != kSpecialRows.end() ? special->second : Numbers{19, 0, 0, 0x183};
    EXPECT_EQ(expected.dwgVersion, row.dwgVersion);
    EXPECT_EQ(expected.maintVersion, row.maintVersion);
    EXPECT_EQ(expected.proxyFlags, row.proxyFlags);
    EXPECT_EQ(expected.customFlags, row.customFlags);
  }
  for (unsigned type : kUnfilledPositions) EXPECT_EQ(nullptr, oddbBuiltInClassRow(type)) << type;
  EXPECT_EQ(nullptr, oddbBuiltInClassRow(83));
  // DXF names shared by several classes.
  EXPECT_EQ((std::vector<unsigned>{7, 8}), byDxfName[L"INSERT"]);
  EXPECT_EQ((std::vector<unsigned>{10, 11, 12, 13, 14}), byDxfName[L"VERTEX"]);
  EXPECT_EQ((std::vector<unsigned>{15, 16, 29, 30}), byDxfName[L"POLYLINE"]);
  EXPECT_EQ((std::vector<unsigned>{20, 21, 22, 23, 24, 25, 26}), byDxfName[L"DIMENSION"]);
  EXPECT_EQ((std::vector<unsigned>{48, 50, 52, 56, 60, 62, 64, 66, 68, 70}), byDxfName[L"TABLE"]);
  // A few rows in full.
  struct Row
  {
    unsigned type;
    const wchar_t *name, *dxfName, *parent;
  };
  const Row rows[] = {{1, L"AcDbText", L"TEXT", L"AcDbEntity"},
                      {8, L"AcDbMInsertBlock", L"INSERT", L"AcDbBlockReference"},
                      {19, L"AcDbLine", L"LINE", L"AcDbCurve"},
                      {42, L"AcDbDictionary", L"DICTIONARY", L"AcDbObject"},
                      {61, L"AcDbViewTableRecord", L"VIEW", L"AcDbAbstractViewTableRecord"},
                      {74, L"AcDbOle2Frame", L"OLE2FRAME", L"AcDbOleFrame"},
                      {80, L"AcDbPlaceHolder", L"ACDBPLACEHOLDER", L"AcDbObject"},
                      {82, L"AcDbLayout", L"LAYOUT", L"AcDbPlotSettings"}};
  for (const Row& r : rows)
  {
    const OdDbBuiltInClassRow* pRow = oddbBuiltInClassRow(r.type);
    ASSERT_NE(nullptr, pRow);
    EXPECT_STREQ(r.name, pRow->className);
    EXPECT_STREQ(r.dxfName, pRow->dxfName);
    EXPECT_STREQ(r.parent, pRow->parentName);
  }
}

TEST_F(BuiltInClasses, RowsNotBuiltYetAreReported)
{
  const OdArray<OdString> notBuilt = oddbNotBuiltDbClassNames();
  std::set<std::wstring> names;
  for (const OdString& name : notBuilt) names.insert(text(name));
  const std::set<std::wstring> built = {L"AcDbDictionary",   L"AcDbTextStyleTable",    L"AcDbViewTable",
                                        L"AcDbUCSTable",     L"AcDbRegAppTable",       L"AcDbRegAppTableRecord",
                                        L"AcDbDimStyleTable", L"AcDbXrecord",          L"AcDbPlaceHolder",
                                        L"AcDbLayerTable",   L"AcDbLayerTableRecord",  L"AcDbLinetypeTable",
                                        L"AcDbLinetypeTableRecord", L"AcDbBlockTable",   L"AcDbBlockTableRecord",
                                        L"AcDbGroup",        L"AcDbLongTransaction",
                                        // Viewports and the VX table:
                                        L"AcDbViewportTable", L"AcDbViewportTableRecord",
                                        L"AcDbVXTable", L"AcDbVXTableRecord",
                                        // Dimension styles:
                                        L"AcDbDimStyleTableRecord",
                                        // Multiline styles:
                                        L"AcDbMlineStyle",
                                        // Text style, UCS and view records:
                                        L"AcDbTextStyleTableRecord", L"AcDbUCSTableRecord", L"AcDbViewTableRecord",
                                        // The basic curve entities:
                                        L"AcDbLine", L"AcDbCircle", L"AcDbArc", L"AcDbEllipse", L"AcDbRay",
                                        L"AcDbXline",
                                        // Points, 3D faces, 2d solids and traces:
                                        L"AcDbPoint", L"AcDbFace", L"AcDbSolid", L"AcDbTrace",
                                        // The lightweight polyline:
                                        L"AcDbPolyline",
                                        // Splines:
                                        L"AcDbSpline",
                                        // Multilines:
                                        L"AcDbMline",
                                        // The sequence end, vertices and face records of old-style polylines:
                                        L"AcDbSequenceEnd", L"AcDb2dVertex", L"AcDb3dPolylineVertex",
                                        L"AcDbPolygonMeshVertex", L"AcDbPolyFaceMeshVertex", L"AcDbFaceRecord",
                                        // 3d polylines, polyface meshes and polygon meshes:
                                        L"AcDb3dPolyline", L"AcDbPolyFaceMesh", L"AcDbPolygonMesh",
                                        // 2d polylines:
                                        L"AcDb2dPolyline",
                                        // Shapes:
                                        L"AcDbShape",
                                        // Multi-line text:
                                        L"AcDbMText",
                                        // Single-line text, attributes and attribute definitions:
                                        L"AcDbText", L"AcDbAttribute", L"AcDbAttributeDefinition",
                                        // Hatches:
                                        L"AcDbHatch",
                                        };
  EXPECT_EQ(size_t(kOdDbBuiltInClassCount) - built.size(), names.size());
  for (const std::wstring& name : built) EXPECT_EQ(0u, names.count(name)) << name;
  EXPECT_EQ(1u, names.count(L"AcDbBlockReference"));
  EXPECT_EQ(1u, names.count(L"AcDbLayout"));
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  const OdDbBuiltInClassRow* pRows = oddbBuiltInClassRows();
  for (int i = 0; i < kOdDbBuiltInClassCount; ++i)
  {
    const OdDbBuiltInClassRow& row = pRows[i];
    SCOPED_TRACE(row.type);
    EXPECT_EQ(row.isBuilt(), built.count(row.className) == 1);
    const OdDbDwgClassMap::Entry* pEntry = m_pMap->classAt(OdUInt16(row.type));
    // Every row's entry carries its names and numbers ...
    EXPECT_EQ(text(pEntry->name()), row.className);
    EXPECT_EQ(text(pEntry->dxfName()), row.dxfName);
    EXPECT_EQ(text(pEntry->appName()), L"ObjectDBX Classes");
    OdInt32 maint = -1;
    EXPECT_EQ(row.dwgVersion, pEntry->getClassVersion(&maint));
    EXPECT_EQ(row.maintVersion, maint);
    EXPECT_EQ(row.proxyFlags, pEntry->proxyFlags());
    EXPECT_EQ(row.customFlags, pEntry->customFlags());
    EXPECT_EQ(row.type, m_pMap->dwgType(pEntry));
    // ... but only the built classes are listed and create objects.
    if (row.isBuilt())
    {
      EXPECT_EQ(pEntry, row.classDesc());
      EXPECT_EQ(pEntry, pClasses->getAt(OdString(row.className)).get());
      OdRxObjectPtr pObject = const_cast<OdDbDwgClassMap::Entry*>(pEntry)->create();
      ASSERT_FALSE(pObject.isNull());
      EXPECT_EQ(pEntry, pObject->getRxClass());
    }
    else
    {
      EXPECT_TRUE(pClasses->getAt(OdString(row.className)).isNull());
      EXPECT_TRUE(pEntry->create().isNull());
    }
  }
}

TEST_F(BuiltInClasses, MapLookups)
{
  EXPECT_EQ(42u, m_pMap->dwgType(OdDbDictionary::classDesc()));
  EXPECT_EQ(79u, m_pMap->dwgType(OdDbXrecord::classDesc()));
  EXPECT_TRUE(m_pMap->contains(OdDbXrecord::classDesc()));
  // Classes outside the map.
  EXPECT_EQ(0u, m_pMap->dwgType(nullptr));
  EXPECT_EQ(0u, m_pMap->dwgType(OdDbObject::classDesc()));
  EXPECT_FALSE(m_pMap->contains(OdDbObject::classDesc()));
  EXPECT_FALSE(m_pMap->contains(nullptr));
  // The unfilled positions are empty entries that still answer their numbers.
  for (unsigned type : kUnfilledPositions)
  {
    SCOPED_TRACE(type);
    OdDbDwgClassMap::Entry* pEntry = m_pMap->classAt(OdUInt16(type));
    EXPECT_TRUE(pEntry->name().isEmpty());
    EXPECT_EQ(nullptr, pEntry->parent());
    EXPECT_TRUE(pEntry->create().isNull());
    EXPECT_EQ(type, m_pMap->dwgType(pEntry));
    EXPECT_TRUE(m_pMap->contains(pEntry));
  }
  EXPECT_EQ(eInvalidInput, errorCode([&] { m_pMap->classAt(83); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { m_pMap->classAt(0xFFFF); }));
  // An address inside an entry is no entry.
  const char* pInside = reinterpret_cast<const char*>(m_pMap->classAt(5)) + 8;
  EXPECT_FALSE(m_pMap->contains(reinterpret_cast<const OdRxClass*>(pInside)));
  // A proxy class is known by its registered name.
  OdRxClass* pProxy = odrxCreateClass(OdString(L"AcDbProxyObject"), OdDbObject::classDesc(), nullptr, 0, 0, 0,
                                      OdString(), OdString(), nullptr, 0);
  EXPECT_EQ(499u, m_pMap->dwgType(pProxy));
  EXPECT_FALSE(m_pMap->contains(pProxy));
  odrxDeleteClass(pProxy);
}

TEST_F(BuiltInClasses, EntriesAreNeverCountedAndNameTheRunningModule)
{
  OdRxClass* pEntry = OdDbDictionary::classDesc();
  ASSERT_NE(nullptr, pEntry);
  EXPECT_EQ(1, pEntry->refCount());
  pEntry->addRef();
  pEntry->release();
  pEntry->release();
  EXPECT_EQ(1, pEntry->refCount());
  EXPECT_EQ(static_cast<OdRxModule*>(g_dwgModule), pEntry->module());
  // The parent is the class's own parent, registered before the table.
  EXPECT_EQ(OdDbObject::classDesc(), pEntry->parent());
  EXPECT_TRUE(OdDbViewTable::classDesc()->isDerivedFrom(OdDbSymbolTable::classDesc()));
  // A table class registered twice.
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbXrecord::registerClass(); }));
  EXPECT_EQ(pEntry, OdDbDictionary::classDesc());
}

TEST_F(BuiltInClasses, UnregisteredEntriesKeepTheirNames)
{
  OdRxClass* pDict = OdDbDictionary::classDesc();
  oddbUnregisterDbClasses();
  OdRxDictionaryPtr pClasses = odrxGetClassDictionary();
  EXPECT_EQ(nullptr, OdDbDictionary::classDesc());
  EXPECT_TRUE(pClasses->getAt(OdString(L"AcDbDictionary")).isNull());
  EXPECT_EQ(L"AcDbDictionary", text(m_pMap->classAt(42)->name()));
  EXPECT_EQ(L"AcDbLine", text(m_pMap->classAt(19)->name()));
  EXPECT_EQ(L"LINE", text(m_pMap->classAt(19)->dxfName()));
  // Unregistering again passes over what is not registered.
  oddbUnregisterDbClasses();
  oddbRegisterDbClasses();
  EXPECT_EQ(pDict, OdDbDictionary::classDesc());
  EXPECT_EQ(pDict, pClasses->getAt(OdString(L"AcDbDictionary")).get());
  // A table class already registered stops the registration, which leaves
  // none of the table registered.
  oddbUnregisterDbClasses();
  OdDbXrecord::registerClass();
  EXPECT_EQ(eExtendedError, errorCode([] { oddbRegisterDbClasses(); }));
  EXPECT_EQ(nullptr, OdDbDictionary::classDesc());
  EXPECT_NE(nullptr, OdDbXrecord::classDesc());
  OdDbXrecord::unregisterClass();
  oddbRegisterDbClasses();
  EXPECT_EQ(pDict, OdDbDictionary::classDesc());
}

TEST_F(BuiltInClasses, NewObjectsStartEmpty)
{
  OdRxClass* (*const tables[])() = {&OdDbTextStyleTable::classDesc, &OdDbUCSTable::classDesc,
                                    &OdDbViewTable::classDesc, &OdDbRegAppTable::classDesc,
                                    &OdDbDimStyleTable::classDesc};
  for (auto classDesc : tables)
  {
    SCOPED_TRACE(text(classDesc()->name()));
    OdRxObjectPtr pObject = classDesc()->create();
    OdDbSymbolTable* pTable = dynamic_cast<OdDbSymbolTable*>(pObject.get());
    ASSERT_NE(nullptr, pTable);
    EXPECT_EQ(1, pTable->refCount()) << "the caller holds the only reference";
    EXPECT_TRUE(pTable->newIterator()->done()) << "no records";
    EXPECT_TRUE(pTable->getRecordId(OdString(L"Standard")).isNull());
    const OdDbSymbolTableImpl* pImpl = OdDbSymbolTableImpl::getImpl(pTable);
    EXPECT_TRUE(pImpl->items().isEmpty());
  }
  OdRxObjectPtr pRecord = OdDbRegAppTableRecord::classDesc()->create();
  ASSERT_FALSE(pRecord.isNull());
  EXPECT_TRUE(static_cast<OdDbSymbolTableRecord*>(pRecord.get())->name().isEmpty());
  OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
  EXPECT_TRUE(pXrec->resBufChain().isNull());
  EXPECT_EQ(OdDbXrecord::classDesc(), pXrec->getRxClass());
}

// A class answers for itself and its ancestors; an extension registered on a
// class hides one registered for the same protocol on an ancestor.
TEST_F(BuiltInClasses, ProtocolQueriesFollowTheClassChain)
{
  OdRxClass* pProtocol = odrxCreateClass(OdString(L"TestProtocol"), OdRxObject::classDesc(), nullptr, 0, 0, 0,
                                         OdString(), OdString(), nullptr, 0);
  OdRxObjectPtr pOnObject = OdRxObjectImpl<OdRxObject>::createObject();
  OdRxObjectPtr pOnXrecord = OdRxObjectImpl<OdRxObject>::createObject();
  OdDbObject::classDesc()->addProtocolExtension(pProtocol, pOnObject);
  OdDbXrecord::classDesc()->addProtocolExtension(pProtocol, pOnXrecord);
  {
    OdDbXrecordPtr pXrec = OdDbXrecord::createObject();
    OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
    OdRxObjectPtr pAnswer(pXrec->queryInterface(pProtocol), kOdRxObjAttach);
    EXPECT_EQ(pOnXrecord.get(), pAnswer.get());
    pAnswer.attach(pDict->queryInterface(pProtocol));
    EXPECT_EQ(pOnObject.get(), pAnswer.get());
    pAnswer.attach(pDict->queryInterface(OdDbObject::classDesc()));
    EXPECT_EQ(pDict.get(), pAnswer.get());
    EXPECT_EQ(2, pDict->refCount()) << "the object itself with one more reference";
    pAnswer.release();
    EXPECT_EQ(nullptr, pDict->queryInterface(OdDbXrecord::classDesc())) << "no ancestor, no extension";
  }
  OdDbXrecord::classDesc()->removeProtocolExtension(pProtocol);
  OdDbObject::classDesc()->removeProtocolExtension(pProtocol);
  odrxDeleteClass(pProtocol);
}

// The three abstract bases create nothing.
TEST_F(BuiltInClasses, AbstractBasesCreateNothing)
{
  for (OdRxClass* pClass : {OdDbObject::classDesc(), OdDbEntity::classDesc(), OdDbCurve::classDesc()})
  {
    ASSERT_NE(nullptr, pClass);
    SCOPED_TRACE(text(pClass->name()));
    EXPECT_TRUE(pClass->create().isNull());
    EXPECT_TRUE(pClass->dxfName().isEmpty());
    EXPECT_TRUE(pClass->appName().isEmpty());
  }
  EXPECT_EQ(OdDbEntity::classDesc(), OdDbCurve::classDesc()->parent());
  EXPECT_EQ(eExtendedError, errorCode([] { OdDbCurve::registerClass(); }));
}

TEST_F(BuiltInClasses, ModelerToolsInterface)
{
  ASSERT_NE(nullptr, OdModelerTools::classDesc());
  EXPECT_EQ(L"OdModelerTools", text(OdModelerTools::classDesc()->name()));
  EXPECT_EQ(eNotApplicable, errorCode([] { OdModelerTools::classDesc()->create(); })) << "no creation function";
  EXPECT_EQ(eExtendedError, errorCode([] { OdModelerTools::registerClass(); }));
}

TEST(BuiltInClassesWithoutModule, ModelerToolsRegistration)
{
  OdModelerTools::registerClass();
  EXPECT_EQ(eExtendedError, errorCode([] { OdModelerTools::registerClass(); }));
  OdModelerTools::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdModelerTools::unregisterClass(); }));
}
