// Reading and writing the tone-operator parameters of a view as xrecords of its extension dictionary.
#include "DbToneOperatorXrecords.h"

#include "DbTableRecordFiling.h"
#include "Gi/OdGiPhotographicExposureParameters.h"
#include "OdDbDictionary.h"
#include "OdDbObject.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxClass.h"

const wchar_t* const kToneOperatorXrecordKey = L"ADSK_XREC_TONE_OPERATOR_INFO";
const wchar_t* const kPhotographicToneOperatorXrecordKey =
    L"ADSK_XREC_PHOTOGRAPHIC_TONE_OPERATOR_INFO";

namespace
{
// Method byte of a true colour.
const OdUInt32 kTrueColorMethod = 0xC2u << 24;

OdDbXrecordPtr xrecordAt(const OdDbDictionary* pDict, const wchar_t* key, OdDbOpenMode mode)
{
  if (!pDict) return OdDbXrecordPtr();
  OdDbObjectPtr pEntry = pDict->openAt(OdString(key), mode);
  OdDbXrecord* pXrec = dynamic_cast<OdDbXrecord*>(pEntry.get());
  return OdDbXrecordPtr(pXrec);
}

OdDbDictionaryPtr extensionDictionary(const OdDbObject* pObject, OdDbOpenMode mode)
{
  OdDbObjectPtr pDict = pObject->extensionDictionary().openObject(mode);
  return OdDbDictionaryPtr(dynamic_cast<OdDbDictionary*>(pDict.get()));
}

OdGiToneOperatorParametersPtr createParameters(const OdRxClass* pClass)
{
  if (!pClass) throw OdError(eNotInitializedYet);
  OdRxObjectPtr pObject = pClass->create();
  OdGiToneOperatorParameters* pParams = dynamic_cast<OdGiToneOperatorParameters*>(pObject.get());
  if (!pParams) throw OdError(eNotInitializedYet);
  return OdGiToneOperatorParametersPtr(pParams);
}

// The basic items. The colour is written as the unit 62, 420, 291 and read as
// one: the true colour of the item after 62, stored when the item after that
// is reached. A chain that ends inside the unit leaves the colour as it was.
void readBasicItems(OdDbXrecordIterator* pIter, OdGiToneOperatorParameters* pParams,
                    double* pExtra40)
{
  OdCmEntityColor working = pParams->color();
  for (pIter->start(); !pIter->done(); pIter->next())
  {
    OdResBufPtr pItem = pIter->currentResBuf();
    switch (pItem->restype())
    {
      case 70:
        pParams->setEnabled(pItem->getInt16() != 0);
        break;
      case 71:
        pParams->setOption71(pItem->getInt16() != 0);
        break;
      case 72:
        pParams->setOption72(pItem->getInt16() != 0);
        break;
      case 73:
        pParams->setOption73(pItem->getInt16() != 0 ? 1 : 0);
        break;
      case 74:
        // A negative value becomes huge and is refused by the setter.
        pParams->setMode74(OdUInt32(OdInt32(pItem->getInt16())));
        break;
      case 41:
        pParams->setBrightness(pItem->getDouble());
        break;
      case 42:
        pParams->setContrast(pItem->getDouble());
        break;
      case 43:
        pParams->setMidToneFactor(pItem->getDouble());
        break;
      case 40:
        if (pExtra40) *pExtra40 = pItem->getDouble();
        break;
      case 62:
      {
        const OdInt16 index = pItem->getInt16();
        // An index no colour has leaves the working colour; the true colour
        // that follows decides anyway.
        if (index >= 0 && index <= 257) working.setColorIndex(index);
        if (!pIter->next()) return;
        pItem = pIter->currentResBuf();
        // The item after 62 is the true colour.
        [[fallthrough]];
      }
      case 420:
        working.setColor(kTrueColorMethod | (OdUInt32(pItem->getInt32()) & 0xFFFFFFu));
        if (!pIter->next()) return;
        // The item after 420 closes the unit.
        [[fallthrough]];
      case 291:
        pParams->setColor(working);
        break;
      default:
        break;
    }
  }
}

void readPhotographicItems(OdDbXrecordIterator* pIter, OdGiPhotographicExposureParameters* pParams,
                           bool bBasicRead, double* pExtra42and43)
{
  int reals41 = 0;
  for (pIter->start(); !pIter->done(); pIter->next())
  {
    OdResBufPtr pItem = pIter->currentResBuf();
    switch (pItem->restype())
    {
      case 40:
        pParams->setExposure(pItem->getDouble());
        break;
      case 41:
        if (reals41++ == 0)
        {
          if (!bBasicRead) pParams->setBrightness(pItem->getDouble());
        }
        else
          pParams->setColorTemperature(pItem->getDouble());
        break;
      case 42:
      case 43:
      {
        const int slot = pItem->restype() - 42;
        const double value = pItem->getDouble();
        if (pExtra42and43) pExtra42and43[slot] = value;
        break;
      }
      case 70:
        if (!bBasicRead) pParams->setEnabled(pItem->getInt16() != 0);
        break;
      default:
        break;
    }
  }
}

// The xrecord under the key, open for write: the one the extension
// dictionary holds, else a new one (with the dictionary when missing).
OdDbXrecordPtr xrecordForWrite(OdDbObject* pObject, const wchar_t* key)
{
  OdDbDictionaryPtr pDict = extensionDictionary(pObject, kOpenForRead);
  OdDbXrecordPtr pXrec = xrecordAt(pDict.get(), key, kOpenForWrite);
  if (!pXrec.isNull()) return pXrec;
  return pObject->getOrCreateXrecord(OdString(key));
}
}  // namespace

bool readToneOperatorXrecords(const OdDbObject* pObject, OdGiToneOperatorParametersPtr& pParameters,
                              double* pExtra40, double* pExtra42and43)
{
  if (!pObject) return false;
  OdDbDictionaryPtr pDict = extensionDictionary(pObject, kOpenForRead);
  if (pDict.isNull()) return false;
  OdDbXrecordPtr pBasic = xrecordAt(pDict.get(), kToneOperatorXrecordKey, kOpenForRead);
  OdDbXrecordPtr pPhoto = xrecordAt(pDict.get(), kPhotographicToneOperatorXrecordKey, kOpenForRead);
  if (pBasic.isNull() && pPhoto.isNull()) return false;

  OdGiToneOperatorParametersPtr pParams =
      createParameters(pPhoto.isNull() ? OdGiToneOperatorParameters::classDesc()
                                       : OdGiPhotographicExposureParameters::classDesc());
  if (!pBasic.isNull())
  {
    OdDbXrecordIteratorPtr pIter = pBasic->newIterator();
    readBasicItems(pIter.get(), pParams.get(), pExtra40);
  }
  if (!pPhoto.isNull())
  {
    OdGiPhotographicExposureParameters* pPhotoParams =
        dynamic_cast<OdGiPhotographicExposureParameters*>(pParams.get());
    if (!pPhotoParams) throw OdError(eNotInitializedYet);
    OdDbXrecordIteratorPtr pIter = pPhoto->newIterator();
    readPhotographicItems(pIter.get(), pPhotoParams, !pBasic.isNull(), pExtra42and43);
  }
  pParameters = pParams;
  return true;
}

void writeToneOperatorXrecords(OdDbObject* pObject, const OdGiToneOperatorParameters& parameters,
                               const double* pExtra42and43, double extra40)
{
  if (!pObject) throw OdError(eNullObjectPointer);
  {
    OdResBufList items;
    items.push_back(oddbNewResBufInt16(70, parameters.enabled() ? 1 : 0));
    items.push_back(oddbNewResBufDouble(40, extra40));
    items.push_back(oddbNewResBufInt16(71, parameters.option71() ? 1 : 0));
    items.push_back(oddbNewResBufInt16(72, parameters.option72() ? 1 : 0));
    const OdCmEntityColor color = parameters.color();
    items.push_back(oddbNewResBufInt16(62, color.colorIndex()));
    // The reader takes the colour from 420 alone: an index colour goes there
    // as the RGB of its table entry, not as its index number.
    OdCmEntityColor rgb = color;
    rgb.indexToTrueColor();
    OdResBufPtr pRgb = OdResBuf::newResBuf(420);
    pRgb->setInt32(OdInt32(rgb.color() & 0xFFFFFFu));
    items.push_back(pRgb);
    OdResBufPtr pFlag = OdResBuf::newResBuf(291);
    pFlag->setBool(false);
    items.push_back(pFlag);
    items.push_back(oddbNewResBufInt16(73, OdInt16(parameters.option73())));
    items.push_back(oddbNewResBufDouble(41, parameters.brightness()));
    items.push_back(oddbNewResBufDouble(42, parameters.contrast()));
    items.push_back(oddbNewResBufDouble(43, parameters.midToneFactor()));
    items.push_back(oddbNewResBufInt16(74, OdInt16(parameters.mode74())));
    OdDbXrecordPtr pXrec = xrecordForWrite(pObject, kToneOperatorXrecordKey);
    pXrec->setResBufChain(oddbResBufChain(items).get());
  }
  const OdGiPhotographicExposureParameters* pPhoto =
      dynamic_cast<const OdGiPhotographicExposureParameters*>(&parameters);
  if (!pPhoto) return;
  OdResBufList items;
  items.push_back(oddbNewResBufInt16(70, pPhoto->enabled() ? 1 : 0));
  items.push_back(oddbNewResBufDouble(41, pPhoto->brightness()));
  items.push_back(oddbNewResBufDouble(40, pPhoto->exposure()));
  items.push_back(oddbNewResBufDouble(41, pPhoto->colorTemperature()));
  items.push_back(oddbNewResBufDouble(42, pExtra42and43 ? pExtra42and43[0] : 0.0));
  items.push_back(oddbNewResBufDouble(43, pExtra42and43 ? pExtra42and43[1] : 0.0));
  OdDbXrecordPtr pXrec = xrecordForWrite(pObject, kPhotographicToneOperatorXrecordKey);
  pXrec->setResBufChain(oddbResBufChain(items).get());
}
