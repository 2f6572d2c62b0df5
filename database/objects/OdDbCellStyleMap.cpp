// Cell style maps: construction and their DWG and DXF forms.
#include "OdDbCellStyleMap.h"

#include "OdDbCellStyleMapImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbCellStyleMap, OdDbObject, L"AcDbCellStyleMap",
                       &OdDbCellStyleMap::pseudoConstructor, 27, 1, 0x480, L"CELLSTYLEMAP",
                       L"ObjectDBX Classes", 0x180)

namespace
{
const wchar_t kSubclass[] = L"AcDbCellStyleMap";

OdArray<OdTableFormatData>& stylesOf(const OdDbCellStyleMap* pMap)
{
  return OdDbCellStyleMapImpl::getImpl(pMap)->m_cellStyles;
}
}  // namespace

OdRxObjectPtr OdDbCellStyleMap::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbCellStyleMap, OdDbCellStyleMapImpl>,
                       kOdRxObjAttach);
}

OdDbCellStyleMap::OdDbCellStyleMap() : OdDbObject(new OdDbCellStyleMapImpl) {}
OdDbCellStyleMap::OdDbCellStyleMap(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}
OdDbCellStyleMap::~OdDbCellStyleMap() = default;

OdResult OdDbCellStyleMap::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdArray<OdTableFormatData>& styles = stylesOf(this);
  styles.clear();
  // The count only drives reads: each style is read before it is stored.
  const OdInt32 count = pFiler->readInt32();
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  for (OdInt32 i = 0; i < count; ++i)
  {
    OdTableFormatData style;
    style.dwgIn(pFiler);
    style.cellStyleId = pFiler->readInt32();
    style.cellStyleClass = pFiler->readInt32();
    style.cellStyleName = pFiler->readString();
    styles.append(style);
  }
  return eOk;
}

void OdDbCellStyleMap::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  const OdArray<OdTableFormatData>& styles = stylesOf(this);
  pFiler->writeInt32(OdInt32(styles.length()));
  for (const OdTableFormatData& style : styles)
  {
    style.dwgOut(pFiler);
    pFiler->writeInt32(style.cellStyleId);
    pFiler->writeInt32(style.cellStyleClass);
    pFiler->writeString(style.cellStyleName);
  }
}

OdResult OdDbCellStyleMap::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdArray<OdTableFormatData>& styles = stylesOf(this);
  styles.clear();
  bool current = false;
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 300:
        if (pFiler->readString() == L"CELLSTYLE")
        {
          styles.append(OdTableFormatData());
          current = true;
        }
        break;
      case 1:
      {
        const OdString marker = pFiler->readString();
        const bool format = marker == L"TABLEFORMAT_BEGIN";
        if (!format && marker != L"CELLSTYLE_BEGIN") break;
        if (!current)
        {
          styles.clear();
          throw OdError_InvalidIndex();
        }
        if (format)
          styles.last().dxfIn(pFiler);
        else
          styles.last().cellStyleDxfIn(pFiler);
        break;
      }
      default: break;  // 90, the count, and anything else
    }
  }
  return eOk;
}

void OdDbCellStyleMap::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  const OdArray<OdTableFormatData>& styles = stylesOf(this);
  pFiler->writeInt32(90, OdInt32(styles.length()));
  auto writeStyle = [&](unsigned position) {
    pFiler->writeString(300, OdString(L"CELLSTYLE"));
    if (position >= styles.length()) throw OdError_InvalidIndex();
    styles[position].dxfOut(pFiler);
    styles[position].cellStyleDxfOut(pFiler);
  };
  for (unsigned position : {1u, 2u, 0u}) writeStyle(position);
  for (unsigned position = 3; position < styles.length(); ++position) writeStyle(position);
}
