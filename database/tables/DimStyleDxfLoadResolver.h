// DimStyleDxfLoadResolver: fills a DXF dimension style's text style and arrows once the whole file
// is read.
#ifndef OD_DIMSTYLEDXFLOADRESOLVER_H
#define OD_DIMSTYLEDXFLOADRESOLVER_H

#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdDbDxfLoader.h"

// Queued by the dimension style's DXF readers when the file gave no text
// style reference, or arrow names that could not be looked up yet.
class DimStyleDxfLoadResolver : public DxfLoadResolver
{
 public:
  // What becomes of Dimtxsty.
  enum TextStyleMode
  {
    kKeepTextStyle = 0,
    kFirstTextStyle = 1,
    kCurrentTextStyle = 2
  };

  DimStyleDxfLoadResolver(const OdDbObjectId& recordId, int textStyleMode, const OdString& dimblk,
                          const OdString& dimblk1, const OdString& dimblk2)
      : m_recordId(recordId), m_textStyleMode(textStyleMode), m_arrowNames{dimblk, dimblk1, dimblk2}
  {
  }

  // A null or erased record is left alone. Otherwise the record (opened for
  // write; OdError_NotThatKindOfClass for another class) gets the text style
  // of its mode and, for each kept name, the arrow block of that name. The
  // values are stored as they are: no check, no undo, no change mark.
  void resolve() override;

  const OdDbObjectId& recordId() const { return m_recordId; }
  int textStyleMode() const { return m_textStyleMode; }
  // 0 Dimblk, 1 Dimblk1, 2 Dimblk2.
  const OdString& arrowName(int index) const { return m_arrowNames[index]; }

 private:
  OdDbObjectId m_recordId;
  int m_textStyleMode;
  OdString m_arrowNames[3];
};

#endif  // OD_DIMSTYLEDXFLOADRESOLVER_H
