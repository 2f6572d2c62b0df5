// Data tables in DWG and DXF form: the table's fields, each column's kind and label, each cell's value.
#include "OdDbDataTable.h"

#include "OdDbDataCellImpl.h"
#include "OdDbDataTableImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdError_InvalidVariantType.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"

namespace
{
// The subclass marker from file version 24 on (the registered class name),
// and the one of older files.
const wchar_t kSubclass[] = L"AcDbDataTable";
const wchar_t kSubclassUpTo23[] = L"ACDBDATATABLE";

// A DWG column of kind 0, or of a code that files no value, gets its empty
// cells from the row count alone, with no data to bear them out. One read
// creates at most this many of them, so that a damaged count cannot make
// billions of cells; the tables that drawings keep are far smaller.
const OdUInt32 kMaxUnfiledCells = 1u << 20;

bool filesValue(OdInt32 kind)
{
  return kind >= OdDbDataCell::kKindInt32 && kind <= OdDbDataCell::kKindVector;
}

// The cell whose value a writer files at the row of a column of the kind. A
// cell never given a value (addColumn and setRowsPhysicalLength make such
// cells) and a missing one are filed as the zero value of the kind, so that a
// table with a new column can still be saved and its changes recorded for
// undo; a cell holding a value of another kind stops the writer.
OdDbDataCellPtr cellToWrite(const OdDbDataColumnPtr& pColumn, OdUInt32 row, OdInt32 kind)
{
  OdDbDataCellPtr pCell = pColumn.isNull() ? OdDbDataCellPtr() : pColumn->cellAtIndex(row);
  if (!pCell.isNull() && !OdDbDataCellImpl::getImpl(pCell)->isEmpty()) return pCell;
  OdDbDataCellPtr pZero = OdDbDataCell::createObject();
  switch (kind)
  {
    case OdDbDataCell::kKindInt32: pZero->setInt32Value(0); break;
    case OdDbDataCell::kKindDouble: pZero->setDoubleValue(0.0); break;
    case OdDbDataCell::kKindString: pZero->setStringValue(OdString()); break;
    case OdDbDataCell::kKindPoint: pZero->setPointValue(OdGePoint3d()); break;
    case OdDbDataCell::kKindBool: pZero->setBoolValue(false); break;
    case OdDbDataCell::kKindVector: pZero->setVectorValue(OdGeVector3d()); break;
    default: pZero->setObjectIdValue(OdDbObjectId()); break;  // the five id kinds
  }
  return pZero;
}

OdInt32 kindOf(const OdDbDataColumnPtr& pColumn)
{
  return pColumn.isNull() ? 0 : pColumn->cellKind();
}

OdString labelOf(const OdDbDataColumnPtr& pColumn)
{
  return pColumn.isNull() ? OdString() : pColumn->label();
}

void writeDwgValue(OdDbDwgFiler* pFiler, const OdDbDataCell& cell, OdInt32 kind)
{
  switch (kind)
  {
    case OdDbDataCell::kKindInt32:
    {
      OdInt32 value = 0;
      cell.int32Value(value);
      pFiler->writeInt32(value);
      break;
    }
    case OdDbDataCell::kKindDouble:
    {
      double value = 0.0;
      cell.doubleValue(value);
      pFiler->writeDouble(value);
      break;
    }
    case OdDbDataCell::kKindString:
    {
      OdString value;
      cell.stringValue(value);
      pFiler->writeString(value);
      break;
    }
    case OdDbDataCell::kKindPoint:
    {
      OdGePoint3d value;
      cell.pointValue(value);
      pFiler->writePoint3d(value);
      break;
    }
    case OdDbDataCell::kKindObjectId:
    {
      OdDbObjectId value;
      cell.objectIdValue(value);
      pFiler->writeHardPointerId(value);
      break;
    }
    case OdDbDataCell::kKindHardOwnerId:
    {
      OdDbObjectId value;
      cell.hardOwnerIdValue(value);
      pFiler->writeHardOwnershipId(value);
      break;
    }
    case OdDbDataCell::kKindSoftOwnerId:
    {
      OdDbObjectId value;
      cell.softOwnerIdValue(value);
      pFiler->writeSoftOwnershipId(value);
      break;
    }
    case OdDbDataCell::kKindHardPointerId:
    {
      OdDbObjectId value;
      cell.hardPointerIdValue(value);
      pFiler->writeHardPointerId(value);
      break;
    }
    case OdDbDataCell::kKindSoftPointerId:
    {
      OdDbObjectId value;
      cell.softPointerIdValue(value);
      pFiler->writeSoftPointerId(value);
      break;
    }
    case OdDbDataCell::kKindBool:
    {
      bool value = false;
      cell.boolValue(value);
      pFiler->writeBool(value);
      break;
    }
    case OdDbDataCell::kKindVector:
    {
      OdGeVector3d value;
      cell.vectorValue(value);
      pFiler->writeVector3d(value);
      break;
    }
    default: break;
  }
}

void readDwgValue(OdDbDwgFiler* pFiler, OdDbDataCell& cell, OdInt32 kind)
{
  switch (kind)
  {
    case OdDbDataCell::kKindInt32: cell.setInt32Value(pFiler->readInt32()); break;
    case OdDbDataCell::kKindDouble: cell.setDoubleValue(pFiler->readDouble()); break;
    case OdDbDataCell::kKindString: cell.setStringValue(pFiler->readString()); break;
    case OdDbDataCell::kKindPoint: cell.setPointValue(pFiler->readPoint3d()); break;
    case OdDbDataCell::kKindObjectId: cell.setObjectIdValue(pFiler->readHardPointerId()); break;
    case OdDbDataCell::kKindHardOwnerId: cell.setHardOwnerIdValue(pFiler->readHardOwnershipId()); break;
    case OdDbDataCell::kKindSoftOwnerId: cell.setSoftOwnerIdValue(pFiler->readSoftOwnershipId()); break;
    case OdDbDataCell::kKindHardPointerId: cell.setHardPointerIdValue(pFiler->readHardPointerId()); break;
    case OdDbDataCell::kKindSoftPointerId: cell.setSoftPointerIdValue(pFiler->readSoftPointerId()); break;
    case OdDbDataCell::kKindBool: cell.setBoolValue(pFiler->readBool()); break;
    case OdDbDataCell::kKindVector: cell.setVectorValue(pFiler->readVector3d()); break;
    default: break;
  }
}

void writeDxfValue(OdDbDxfFiler* pFiler, const OdDbDataCell& cell, OdInt32 kind)
{
  switch (kind)
  {
    case OdDbDataCell::kKindInt32:
    {
      OdInt32 value = 0;
      cell.int32Value(value);
      pFiler->writeInt32(93, value);
      break;
    }
    case OdDbDataCell::kKindDouble:
    {
      double value = 0.0;
      cell.doubleValue(value);
      pFiler->writeDouble(40, value);
      break;
    }
    case OdDbDataCell::kKindString:
    {
      OdString value;
      cell.stringValue(value);
      pFiler->writeString(3, value);
      break;
    }
    case OdDbDataCell::kKindPoint:
    {
      OdGePoint3d value;
      cell.pointValue(value);
      pFiler->writePoint3d(10, value);
      break;
    }
    case OdDbDataCell::kKindObjectId:
    {
      OdDbObjectId value;
      cell.objectIdValue(value);
      pFiler->writeObjectId(331, value);
      break;
    }
    case OdDbDataCell::kKindHardOwnerId:
    {
      OdDbObjectId value;
      cell.hardOwnerIdValue(value);
      pFiler->writeObjectId(360, value);
      break;
    }
    case OdDbDataCell::kKindSoftOwnerId:
    {
      OdDbObjectId value;
      cell.softOwnerIdValue(value);
      pFiler->writeObjectId(350, value);
      break;
    }
    case OdDbDataCell::kKindHardPointerId:
    {
      OdDbObjectId value;
      cell.hardPointerIdValue(value);
      pFiler->writeObjectId(340, value);
      break;
    }
    case OdDbDataCell::kKindSoftPointerId:
    {
      OdDbObjectId value;
      cell.softPointerIdValue(value);
      pFiler->writeObjectId(330, value);
      break;
    }
    case OdDbDataCell::kKindBool:
    {
      bool value = false;
      cell.boolValue(value);
      pFiler->writeBool(71, value);
      break;
    }
    case OdDbDataCell::kKindVector:
    {
      OdGeVector3d value;
      cell.vectorValue(value);
      pFiler->writeVector3d(11, value);
      break;
    }
    default: break;
  }
}

// The cell of a DXF value group: the kind comes from the group code. Null
// for a code that is not a value group.
OdDbDataCellPtr readDxfCell(OdDbDxfFiler* pFiler, int groupCode)
{
  OdDbDataCellPtr pCell;
  switch (groupCode)
  {
    case 93: case 40: case 3: case 10: case 71: case 11:
    case 331: case 360: case 350: case 340: case 330: pCell = OdDbDataCell::createObject(); break;
    default: return pCell;
  }
  switch (groupCode)
  {
    case 93: pCell->setInt32Value(pFiler->readInt32()); break;
    case 40: pCell->setDoubleValue(pFiler->readDouble()); break;
    case 3: pCell->setStringValue(pFiler->readString()); break;
    case 10:
    {
      OdGePoint3d point;
      pFiler->readPoint3d(point);
      pCell->setPointValue(point);
      break;
    }
    case 71: pCell->setBoolValue(pFiler->readBool()); break;
    case 11:
    {
      OdGeVector3d vector;
      pFiler->readVector3d(vector);
      pCell->setVectorValue(vector);
      break;
    }
    case 331: pCell->setObjectIdValue(pFiler->readObjectId()); break;
    case 360: pCell->setHardOwnerIdValue(pFiler->readObjectId()); break;
    case 350: pCell->setSoftOwnerIdValue(pFiler->readObjectId()); break;
    case 340: pCell->setHardPointerIdValue(pFiler->readObjectId()); break;
    default: pCell->setSoftPointerIdValue(pFiler->readObjectId()); break;  // 330
  }
  return pCell;
}
}  // namespace

void OdDbDataTable::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  pImpl->cacheCounts();
  pFiler->writeInt16(pImpl->m_headerValue);
  pFiler->writeInt32(OdInt32(pImpl->m_cachedColumnCount));
  pFiler->writeInt32(OdInt32(pImpl->m_cachedRowCount));
  pFiler->writeString(pImpl->m_name);
  for (const OdDbDataColumnPtr& pColumn : pImpl->m_columns)
  {
    const OdInt32 kind = kindOf(pColumn);
    pFiler->writeInt32(kind);
    pFiler->writeString(labelOf(pColumn));
    if (!filesValue(kind)) continue;
    for (OdUInt32 row = 0; row < pImpl->m_cachedRowCount; ++row)
      writeDwgValue(pFiler, *cellToWrite(pColumn, row, kind), kind);
  }
}

OdResult OdDbDataTable::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  OdDbObject::readDwgFields(pFiler);
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  pImpl->m_columns.clear();
  pImpl->m_headerValue = pFiler->readInt16();
  const OdInt32 columnCount = pFiler->readInt32();
  const OdInt32 rowCount = pFiler->readInt32();
  if (columnCount < 0 || rowCount < 0) throw OdError_DwgObjectImproperlyRead();
  pImpl->m_cachedColumnCount = OdUInt32(columnCount);
  pImpl->m_cachedRowCount = OdUInt32(rowCount);
  pImpl->m_name = pFiler->readString();
  // The counts drive reads only: the arrays grow by what has been read, and a
  // count larger than the data runs into the end of the data.
  OdUInt32 unfiledCells = 0;
  for (OdInt32 column = 0; column < columnCount; ++column)
  {
    const OdInt32 kind = pFiler->readInt32();
    OdDbDataColumnPtr pColumn = OdDbDataColumn::createObject();
    pColumn->setCellKind(kind);
    pColumn->setLabel(pFiler->readString());
    if (!filesValue(kind))
    {
      if (OdUInt32(rowCount) > kMaxUnfiledCells - unfiledCells) throw OdError_DwgObjectImproperlyRead();
      unfiledCells += OdUInt32(rowCount);
    }
    for (OdInt32 row = 0; row < rowCount; ++row)
    {
      OdDbDataCellPtr pCell = OdDbDataCell::createObject();
      readDwgValue(pFiler, *pCell, kind);
      pColumn->addCell(pCell);
    }
    pImpl->m_columns.append(pColumn);
  }
  return eOk;
}

void OdDbDataTable::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(pFiler->dwgVersion() <= 23 ? kSubclassUpTo23 : kSubclass));
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  pImpl->cacheCounts();
  pFiler->writeInt16(70, pImpl->m_headerValue);
  pFiler->writeInt32(90, OdInt32(pImpl->m_cachedColumnCount));
  pFiler->writeInt32(91, OdInt32(pImpl->m_cachedRowCount));
  pFiler->writeString(1, pImpl->m_name);
  for (const OdDbDataColumnPtr& pColumn : pImpl->m_columns)
  {
    const OdInt32 kind = kindOf(pColumn);
    pFiler->writeInt32(92, kind);
    pFiler->writeString(2, labelOf(pColumn));
    if (!filesValue(kind)) continue;
    for (OdUInt32 row = 0; row < pImpl->m_cachedRowCount; ++row)
      writeDxfValue(pFiler, *cellToWrite(pColumn, row, kind), kind);
  }
}

OdResult OdDbDataTable::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (pFiler->dwgVersion() > 23)
  {
    if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  }
  else
  {
    // A group that is not the marker goes back to the filer: it may be the
    // group 0 that starts the next object.
    const int groupCode = pFiler->nextGroupCode();
    if (groupCode != 100 || pFiler->readString() != kSubclassUpTo23)
    {
      pFiler->pushBackItem();
      return eOk;
    }
  }
  OdDbDataTableImpl* pImpl = OdDbDataTableImpl::getImpl(this);
  pImpl->m_columns.clear();
  OdDbDataColumnPtr pColumn = OdDbDataColumn::createObject();
  bool begun = false;
  while (!pFiler->atEndOfSubclass())
  {
    const int groupCode = pFiler->nextGroupCode();
    switch (groupCode)
    {
      case 1: pImpl->m_name = pFiler->readString(); break;
      case 2: pColumn->setLabel(pFiler->readString()); break;
      case 70: pImpl->m_headerValue = pFiler->readInt16(); break;
      case 90: pImpl->m_cachedColumnCount = OdUInt32(pFiler->readInt32()); break;
      case 91: pImpl->m_cachedRowCount = OdUInt32(pFiler->readInt32()); break;
      case 92:
        if (begun)
        {
          pImpl->m_columns.append(pColumn);
          pColumn = OdDbDataColumn::createObject();
        }
        pColumn->setCellKind(pFiler->readInt32());
        begun = true;
        break;
      default:
      {
        OdDbDataCellPtr pCell = readDxfCell(pFiler, groupCode);
        if (!pCell.isNull()) pColumn->addCell(pCell);
        break;
      }
    }
  }
  if (begun) pImpl->m_columns.append(pColumn);
  return eOk;
}
