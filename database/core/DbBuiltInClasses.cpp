// The built-in class table: the 76 classes of the fixed DWG object types, filled into the DWG class map.
#include "DbBuiltInClasses.h"

#include "DbBuiltInClassMembers.h"
#include "DbSystemServices.h"
#include "OdDb2dPolyline.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbArc.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbEllipse.h"
#include "OdDbFace.h"
#include "OdDb2dVertex.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbFaceRecord.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbSequenceEnd.h"
#include "OdDbShape.h"
#include "OdDb3dPolyline.h"
#include "OdDbPolyFaceMesh.h"
#include "OdDbPolygonMesh.h"
#include "OdDbDwgClassMap.h"
#include "OdDbGroup.h"
#include "OdDbPlaceHolder.h"
#include "OdDbPoint.h"
#include "OdDbPolyline.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbHatch.h"
#include "OdDbLine.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLongTransaction.h"
#include "OdDbMText.h"
#include "OdDbMline.h"
#include "OdDbMlineStyle.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbRay.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSolid.h"
#include "OdDbSpline.h"
#include "OdDbAttribute.h"
#include "OdDbAttributeDefinition.h"
#include "OdDbText.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbTrace.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbViewTable.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbVXTable.h"
#include "OdDbVXTableRecord.h"
#include "OdDbXline.h"
#include "OdDbXrecord.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdRxDictionary.h"

namespace
{
const wchar_t kAppName[] = L"ObjectDBX Classes";

#define CX_BUILT(ClassName) &ClassName::classDesc, &ClassName::registerClass, &ClassName::unregisterClass
// A row whose class belongs to a subsystem that is not built yet: its map
// entry is named but makes nothing, and the class dictionary does not list it.
#define CX_NOT_BUILT nullptr, nullptr, nullptr

// The rows in registration order. When the subsystem of a row is built, its
// class defines its members with ODDB_BUILTIN_DEFINE_MEMBERS and the row
// names it with CX_BUILT.
const OdDbBuiltInClassRow kRows[kOdDbBuiltInClassCount] = {
    {1, L"AcDbText", L"TEXT", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbText)},
    {2, L"AcDbAttribute", L"ATTRIB", L"AcDbText", 19, 0, 0, 0x183, CX_BUILT(OdDbAttribute)},
    {3, L"AcDbAttributeDefinition", L"ATTDEF", L"AcDbText", 19, 0, 0, 0x183, CX_BUILT(OdDbAttributeDefinition)},
    {4, L"AcDbBlockBegin", L"BLOCK", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {5, L"AcDbBlockEnd", L"ENDBLK", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {6, L"AcDbSequenceEnd", L"SEQEND", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbSequenceEnd)},
    {7, L"AcDbBlockReference", L"INSERT", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {8, L"AcDbMInsertBlock", L"INSERT", L"AcDbBlockReference", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {10, L"AcDb2dVertex", L"VERTEX", L"AcDbVertex", 19, 0, 0, 0x183, CX_BUILT(OdDb2dVertex)},
    {11, L"AcDb3dPolylineVertex", L"VERTEX", L"AcDbVertex", 19, 0, 0, 0x183, CX_BUILT(OdDb3dPolylineVertex)},
    {12, L"AcDbPolygonMeshVertex", L"VERTEX", L"AcDbVertex", 19, 0, 0, 0x183, CX_BUILT(OdDbPolygonMeshVertex)},
    {13, L"AcDbPolyFaceMeshVertex", L"VERTEX", L"AcDbVertex", 19, 0, 0, 0x183, CX_BUILT(OdDbPolyFaceMeshVertex)},
    {14, L"AcDbFaceRecord", L"VERTEX", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbFaceRecord)},
    {15, L"AcDb2dPolyline", L"POLYLINE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDb2dPolyline)},
    {16, L"AcDb3dPolyline", L"POLYLINE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDb3dPolyline)},
    {17, L"AcDbArc", L"ARC", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbArc)},
    {18, L"AcDbCircle", L"CIRCLE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbCircle)},
    {19, L"AcDbLine", L"LINE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbLine)},
    {20, L"AcDbOrdinateDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {21, L"AcDbRotatedDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {22, L"AcDbAlignedDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {23, L"AcDb3PointAngularDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {24, L"AcDb2LineAngularDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {25, L"AcDbRadialDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {26, L"AcDbDiametricDimension", L"DIMENSION", L"AcDbDimension", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {27, L"AcDbPoint", L"POINT", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbPoint)},
    {28, L"AcDbFace", L"3DFACE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbFace)},
    {29, L"AcDbPolyFaceMesh", L"POLYLINE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbPolyFaceMesh)},
    {30, L"AcDbPolygonMesh", L"POLYLINE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbPolygonMesh)},
    {31, L"AcDbSolid", L"SOLID", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbSolid)},
    {32, L"AcDbTrace", L"TRACE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbTrace)},
    {33, L"AcDbShape", L"SHAPE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbShape)},
    {34, L"AcDbViewport", L"VIEWPORT", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {35, L"AcDbEllipse", L"ELLIPSE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbEllipse)},
    {36, L"AcDbSpline", L"SPLINE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbSpline)},
    {37, L"AcDbRegion", L"REGION", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {38, L"AcDb3dSolid", L"3DSOLID", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {39, L"AcDbBody", L"BODY", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {40, L"AcDbRay", L"RAY", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbRay)},
    {41, L"AcDbXline", L"XLINE", L"AcDbCurve", 19, 0, 0, 0x183, CX_BUILT(OdDbXline)},
    {42, L"AcDbDictionary", L"DICTIONARY", L"AcDbObject", 19, 0, 0, 0x183, CX_BUILT(OdDbDictionary)},
    {43, L"AcDbOleFrame", L"OLEFRAME", L"AcDbFrame", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {44, L"AcDbMText", L"MTEXT", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbMText)},
    {45, L"AcDbLeader", L"LEADER", L"AcDbCurve", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {46, L"AcDbFcf", L"TOLERANCE", L"AcDbEntity", 19, 0, 0, 0x183, CX_NOT_BUILT},
    {47, L"AcDbMline", L"MLINE", L"AcDbEntity", 19, 0, 0, 0x183, CX_BUILT(OdDbMline)},
    {48, L"AcDbBlockTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbBlockTable)},
    {49, L"AcDbBlockTableRecord", L"BLOCK_RECORD", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbBlockTableRecord)},
    {50, L"AcDbLayerTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbLayerTable)},
    {51, L"AcDbLayerTableRecord", L"LAYER", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbLayerTableRecord)},
    {52, L"AcDbTextStyleTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbTextStyleTable)},
    {53, L"AcDbTextStyleTableRecord", L"STYLE", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbTextStyleTableRecord)},
    {56, L"AcDbLinetypeTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbLinetypeTable)},
    {57, L"AcDbLinetypeTableRecord", L"LTYPE", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbLinetypeTableRecord)},
    {60, L"AcDbViewTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbViewTable)},
    {61, L"AcDbViewTableRecord", L"VIEW", L"AcDbAbstractViewTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbViewTableRecord)},
    {62, L"AcDbUCSTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbUCSTable)},
    {63, L"AcDbUCSTableRecord", L"UCS", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbUCSTableRecord)},
    {64, L"AcDbViewportTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbViewportTable)},
    {65, L"AcDbViewportTableRecord", L"VPORT", L"AcDbAbstractViewTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbViewportTableRecord)},
    {66, L"AcDbRegAppTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbRegAppTable)},
    {67, L"AcDbRegAppTableRecord", L"APPID", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbRegAppTableRecord)},
    {68, L"AcDbDimStyleTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbDimStyleTable)},
    {69, L"AcDbDimStyleTableRecord", L"DIMSTYLE", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbDimStyleTableRecord)},
    {70, L"AcDbVXTable", L"TABLE", L"AcDbSymbolTable", 19, 0, 0, 0x183, CX_BUILT(OdDbVXTable)},
    {71, L"AcDbVXTableRecord", L"VX_TABLE_RECORD", L"AcDbSymbolTableRecord", 19, 0, 0, 0x183, CX_BUILT(OdDbVXTableRecord)},
    {72, L"AcDbGroup", L"GROUP", L"AcDbObject", 19, 0, 0, 0x183, CX_BUILT(OdDbGroup)},
    {73, L"AcDbMlineStyle", L"MLINESTYLE", L"AcDbObject", 19, 0, 0, 0x103, CX_BUILT(OdDbMlineStyle)},
    {74, L"AcDbOle2Frame", L"OLE2FRAME", L"AcDbOleFrame", 21, 0, 0x8000, 0x103, CX_NOT_BUILT},
    {76, L"AcDbLongTransaction", L"LONG_TRANSACTION", L"AcDbObject", 22, 42, 0, 0x183, CX_BUILT(OdDbLongTransaction)},
    {77, L"AcDbPolyline", L"LWPOLYLINE", L"AcDbCurve", 20, 0, 0x8000, 0x183, CX_BUILT(OdDbPolyline)},
    {78, L"AcDbHatch", L"HATCH", L"AcDbEntity", 20, 0, 0x8000, 0x183, CX_BUILT(OdDbHatch)},
    {79, L"AcDbXrecord", L"XRECORD", L"AcDbObject", 21, 0, 0x8000, 0x183, CX_BUILT(OdDbXrecord)},
    {80, L"AcDbPlaceHolder", L"ACDBPLACEHOLDER", L"AcDbObject", 22, 42, 0, 0x183, CX_BUILT(OdDbPlaceHolder)},
    {81, L"AcDbVbaProject", L"VBA_PROJECT", L"AcDbObject", 19, 0, 0, 0x103, CX_NOT_BUILT},
    {82, L"AcDbLayout", L"LAYOUT", L"AcDbPlotSettings", 22, 42, 0, 0x103, CX_NOT_BUILT},
};

#undef CX_BUILT
#undef CX_NOT_BUILT

OdDbDwgClassMap* classMap()
{
  return oddbDwgClassMap();
}

// Names and numbers only: the entry of a row that is not built yet.
void fillUnbuiltEntry(OdDbDwgClassMap& map, const OdDbBuiltInClassRow& row)
{
  OdDbDwgClassMap::Entry* pEntry = map.classAt(row.type);
  odrxInitClassDesc(pEntry, g_dwgModule, nullptr, nullptr, OdString(row.className), OdString(row.dxfName),
                    OdString(kAppName), nullptr, row.dwgVersion, row.maintVersion, OdInt32(row.proxyFlags),
                    OdInt32(row.customFlags));
  // A creation function that makes nothing, as an unfilled entry has.
  pEntry->setConstructor(nullptr);
}
}  // namespace

const OdDbBuiltInClassRow* oddbBuiltInClassRows()
{
  return kRows;
}

const OdDbBuiltInClassRow* oddbBuiltInClassRow(unsigned type)
{
  // The rows are in type order: a binary search finds a type's row.
  unsigned low = 0;
  unsigned high = kOdDbBuiltInClassCount;
  while (low < high)
  {
    const unsigned middle = (low + high) / 2;
    if (kRows[middle].type < type)
      low = middle + 1;
    else
      high = middle;
  }
  return (low < kOdDbBuiltInClassCount && kRows[low].type == type) ? &kRows[low] : nullptr;
}

OdArray<OdString> oddbNotBuiltDbClassNames()
{
  OdArray<OdString> names;
  for (const OdDbBuiltInClassRow& row : kRows)
  {
    if (!row.isBuilt()) names.append(OdString(row.className));
  }
  return names;
}

OdRxClass* oddbRegisterBuiltInClass(OdRxClass* pRegistered, unsigned nType, OdRxClass* pParent,
                                    OdPseudoConstructorType pConstructor, AppNameChangeFuncPtr pAppNameCallback)
{
  if (pRegistered) throw OdError(eExtendedError);
  const OdDbBuiltInClassRow* pRow = oddbBuiltInClassRow(nType);
  if (!pRow) throw OdError(eInvalidInput);
  const OdString name(pRow->className);
  OdDbDwgClassMap* pMap = classMap();
  if (!pMap)
  {
    // No module object: a descriptor of the class's own.
    return odrxCreateClass(name, pParent, pConstructor, pRow->dwgVersion, pRow->maintVersion,
                           OdInt32(pRow->proxyFlags), OdString(pRow->dxfName), OdString(kAppName),
                           pAppNameCallback, OdInt32(pRow->customFlags));
  }
  OdDbDwgClassMap::Entry* pEntry = pMap->classAt(OdUInt16(nType));
  odrxInitClassDesc(pEntry, g_dwgModule, pParent, pConstructor, name, OdString(pRow->dxfName), OdString(kAppName),
                    pAppNameCallback, pRow->dwgVersion, pRow->maintVersion, OdInt32(pRow->proxyFlags),
                    OdInt32(pRow->customFlags));
  if (OdRxDictionary* pClasses = odrxClassDictionaryPtr())
  {
    // What the name held before is released with the smart pointer.
    pClasses->putAt(name, pEntry);
  }
  return pEntry;
}

void oddbUnregisterBuiltInClass(OdRxClass*& rpDesc)
{
  if (!rpDesc) throw OdError(eNotInitializedYet);
  OdDbDwgClassMap* pMap = classMap();
  if (!pMap || !pMap->contains(rpDesc))
  {
    odrxUnregisterClassDesc(rpDesc);
    return;
  }
  // The entry stays filled: it keeps its names and numbers until the map goes.
  OdRxClass* pDesc = rpDesc;
  rpDesc = nullptr;
  if (OdRxDictionary* pClasses = odrxClassDictionaryPtr()) pClasses->remove(pDesc->name());
}

void oddbRegisterDbClasses()
{
  OdDbDwgClassMap* pMap = classMap();
  const OdDbBuiltInClassRow* pRow = kRows;
  try
  {
    for (; pRow != kRows + kOdDbBuiltInClassCount; ++pRow)
    {
      if (pRow->isBuilt())
        pRow->registerClass();
      else if (pMap)
        fillUnbuiltEntry(*pMap, *pRow);
    }
  }
  catch (...)
  {
    // Leaves no class of the table registered by this call.
    for (const OdDbBuiltInClassRow* pDone = kRows; pDone != pRow; ++pDone)
    {
      if (pDone->isBuilt() && pDone->classDesc())
      {
        try
        {
          pDone->unregisterClass();
        }
        catch (const OdError&)
        {
        }
      }
    }
    throw;
  }
}

void oddbUnregisterDbClasses()
{
  for (const OdDbBuiltInClassRow& row : kRows)
  {
    if (row.isBuilt() && row.classDesc()) row.unregisterClass();
  }
}
