// OdTableCellRange: an inclusive block of table cells, such as a merged range or a data-linked
// range.
#ifndef OD_ODTABLECELLRANGE_H
#define OD_ODTABLECELLRANGE_H

#include "OdaCommon.h"

// All four indexes are inclusive. The new range is (-1, -1, -1, -1), which
// the lookups answer when there is no range.
struct OdTableCellRange
{
  OdInt32 topRow = -1;
  OdInt32 leftColumn = -1;
  OdInt32 bottomRow = -1;
  OdInt32 rightColumn = -1;

  OdTableCellRange() = default;
  OdTableCellRange(OdInt32 top, OdInt32 left, OdInt32 bottom, OdInt32 right)
      : topRow(top), leftColumn(left), bottomRow(bottom), rightColumn(right)
  {
  }

  bool contains(OdInt32 row, OdInt32 column) const
  {
    return topRow <= row && row <= bottomRow && leftColumn <= column && column <= rightColumn;
  }
  bool operator==(const OdTableCellRange& other) const
  {
    return topRow == other.topRow && leftColumn == other.leftColumn &&
           bottomRow == other.bottomRow && rightColumn == other.rightColumn;
  }
  bool operator!=(const OdTableCellRange& other) const { return !(*this == other); }
};

#endif  // OD_ODTABLECELLRANGE_H
