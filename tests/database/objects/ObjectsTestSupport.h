// A drawing with a named objects dictionary and a linetype table (ByBlock,
// ByLayer, Continuous, Dashed), and an audit info that keeps what it is told;
// shared by the tests of the drawing's non-graphical objects.
#ifndef CX_TESTS_OBJECTSTESTSUPPORT_H
#define CX_TESTS_OBJECTSTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DbClassesTestSupport.h"
#include "Gi/OdGiRasterImage.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace objects_test
{
// Keeps each finding as "value / validation / default".
class Findings : public OdDbAuditInfo
{
 public:
  std::vector<std::wstring> values;
  std::vector<std::wstring> names;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    names.push_back(text(name));
    values.push_back(text(value) + L" / " + text(validation) + L" / " + text(defaultValue));
  }
  void printError(const OdRxObject*, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    printError(OdString(), value, validation, defaultValue);
  }
};

// Host services whose findFile keeps the names asked for and answers a
// given path (empty: not found).
class FindFileHost : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
  OdString findFile(const OdString& name, OdDbBaseDatabase*, FindFileHint hint) override
  {
    asked.push_back(text(name));
    hints.push_back(int(hint));
    return answer;
  }
  std::vector<std::wstring> asked;
  std::vector<int> hints;
  OdString answer;
};

// An image of a size and a resolution, without pixels.
class SizedImage : public OdGiRasterImage
{
 public:
  static OdSmartPtr<SizedImage> create(OdUInt32 width, OdUInt32 height, Units units = kNone,
                                       double xPerUnit = 0, double yPerUnit = 0)
  {
    OdSmartPtr<SizedImage> pImage(new OdRxObjectImpl<SizedImage>, kOdRxObjAttach);
    pImage->m_width = width;
    pImage->m_height = height;
    pImage->m_units = units;
    pImage->m_x = xPerUnit;
    pImage->m_y = yPerUnit;
    return pImage;
  }
  OdUInt32 pixelWidth() const override { return m_width; }
  OdUInt32 pixelHeight() const override { return m_height; }
  Units defaultResolution(double& x, double& y) const override
  {
    x = m_x;
    y = m_y;
    return m_units;
  }
  OdUInt32 colorDepth() const override { return 24; }
  OdUInt32 numColors() const override { return 0; }
  OdUInt32 color(OdUInt32) const override { return 0; }
  OdUInt32 paletteDataSize() const override { return 0; }
  void paletteData(OdUInt8*) const override {}
  const OdUInt8* scanLines() const override { return nullptr; }
  void scanLines(OdUInt8*, OdUInt32, OdUInt32) const override {}
  PixelFormatInfo pixelFormat() const override { return PixelFormatInfo(); }
  OdUInt32 scanLinesAlignment() const override { return 4; }

  OdUInt32 m_width = 0, m_height = 0;
  Units m_units = kNone;
  double m_x = 0, m_y = 0;
};

inline ScopedClasses& addLinetypeClasses(ScopedClasses& classes)
{
  return addDictionaryClasses(classes)
      .add<OdResBuf>()
      .add<OdDbSymbolTable>()
      .add<OdDbSymbolTableIterator>()
      .add<OdDbSymbolTableRecord>()
      .add<OdDbLinetypeTable>()
      .add<OdDbLinetypeTableRecord>();
}

// The drawing; the classes are registered by the suite.
class ObjectsDrawing
{
 public:
  ObjectsDrawing()
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"Dashed"})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      pRecord->setName(name);
      pLinetypes->add(pRecord);
    }
    m_byLayer = pLinetypes->byLayerId();
    m_byBlock = pLinetypes->byBlockId();
    m_continuous = pLinetypes->getRecordId(L"Continuous");
    m_dashed = pLinetypes->getRecordId(L"Dashed");
    pImpl->m_pAppServices = &m_host;
  }
  ~ObjectsDrawing()
  {
    impl()->m_pAppServices = nullptr;
    m_pDb.release();
  }

  OdDbDatabaseImpl* impl() const { return OdDbDatabaseImpl::getImpl(m_pDb); }
  OdDbDictionaryPtr nod(int mode = kOpenForRead) const
  {
    return impl()->m_namedObjectsDictionaryId.openObjectOrThrow(mode);
  }
  // The dictionary `key` of the named objects dictionary, made when missing.
  OdDbDictionaryPtr namedDictionary(const wchar_t* key)
  {
    OdDbDictionaryPtr pNod = nod(kOpenForWrite);
    OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pNod->getAt(key).openObject(kOpenForWrite));
    if (pDict.isNull())
    {
      pDict = OdDbDictionary::createObject();
      pNod->setAt(key, pDict);
    }
    return pDict;
  }

  OdStaticRxObject<FindFileHost> m_host;
  OdDbDatabasePtr m_pDb;
  OdDbObjectId m_byLayer, m_byBlock, m_continuous, m_dashed;
};
}  // namespace objects_test

#endif  // CX_TESTS_OBJECTSTESTSUPPORT_H
