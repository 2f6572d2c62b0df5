// The linetype definition writer: a drawing's linetypes as LIN text.
#include "DbLinetypeText.h"

#include "DbHeaderTextForms.h"
#include "DbLinetypeTextImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdEncodedText.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdStreamBuf.h"

namespace
{
const double kPi = 3.141592653589793;

void writeText(OdStreamBuf* pStream, int encoding, const OdString& text)
{
  odWriteEncodedText(encoding, pStream, text);
}

// The bracketed element of a dash that embeds a text or a shape.
void writeComplexElement(OdStreamBuf* pStream, int encoding, const OdDbLinetypeDashText& dash,
                         const OdDbLinetypeStyleResolver& resolveStyle)
{
  const OdDbLinetypeElementStyle style = resolveStyle(dash);
  OdString content;
  if (!dash.text.isEmpty())
    content = OdString(L"\"") + dash.text + L"\"";
  else
    content = style.shapeName;
  OdString text = OdString(L",[") + content + L"," + style.stylePart;

  const double degrees = dash.rotation * 180.0 / kPi;
  // A NaN counts as a rotation that is not 0.
  if (!(degrees == 0.0) || dash.isUpright || dash.rotationIsAbsolute)
  {
    text += dash.isUpright ? L",u=" : (dash.rotationIsAbsolute ? L",a=" : L",r=");
    text += oddbFormatNumberShort(degrees, true);
  }
  if (!dash.offset.isZeroLength())
  {
    if (dash.offset.x != 0.0) text += OdString(L",x=") + oddbFormatNumberShort(dash.offset.x, false);
    if (dash.offset.y != 0.0) text += OdString(L",y=") + oddbFormatNumberShort(dash.offset.y, false);
  }
  if (dash.scale != 0.0) text += OdString(L",s=") + oddbFormatNumberShort(dash.scale, false);
  text += L"]";
  writeText(pStream, encoding, text);
}
}  // namespace

int oddbLinetypeTextEncoding(OdUInt32 encodingCode)
{
  switch (encodingCode)
  {
    case 1: return 1;
    case 11: return 2;
    case 21:
    case 22: return 3;
    case 23: return 4;
    case 31:
    case 32: return 5;
    case 33: return 6;
    default: return 3;
  }
}

void oddbWriteLinetypeLines(OdStreamBuf* pStream, int encoding, const OdDbLinetypeText& linetype,
                            const OdDbLinetypeStyleResolver& resolveStyle)
{
  writeText(pStream, encoding,
            OdString(L"*") + linetype.name + L"," + linetype.description + L"\r\n");
  writeText(pStream, encoding, linetype.scaledToFit ? OdString(L"S") : OdString(L"A"));
  for (const OdDbLinetypeDashText& dash : linetype.dashes)
  {
    writeText(pStream, encoding, OdString(L",") + oddbFormatNumberShort(dash.length, false));
    if (!dash.styleId.isNull()) writeComplexElement(pStream, encoding, dash, resolveStyle);
  }
  odWriteEncodedLineEnd(encoding, pStream, true);
}

void oddbWriteLinetypeDefinitions(OdDbDatabase* pDb, OdStreamBuf* pStream, OdUInt32 encodingCode)
{
  if (!pDb || !pStream) throw OdError(eNullObjectPointer);
  const OdDbObjectId tableId = OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId;
  OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow(kOpenForRead, false);
  OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(true, true);

  // ByBlock and ByLayer are the records of those names (the linetype table
  // records them as it adds them), "Continuous" the database's continuous
  // linetype; none of them is written.
  const OdDbObjectId byBlockId = pTable->getRecordId(L"ByBlock");
  const OdDbObjectId byLayerId = pTable->getRecordId(L"ByLayer");
  const OdDbObjectId continuousId = pTable->getRecordId(L"Continuous");

  const int encoding = oddbLinetypeTextEncoding(encodingCode);
  odWriteEncodingPreamble(encoding, pStream);

  for (; !pIter->done(); pIter->step(true, true))
  {
    const OdDbObjectId recordId = pIter->getRecordId();
    OdDbObjectPtr pRecord = recordId.openObjectOrThrow(kOpenForRead, false);
    if (recordId == byBlockId || recordId == byLayerId || recordId == continuousId) continue;
    const OdDbLinetypeText linetype = linetypeTextOfRecord(pRecord.get());
    oddbWriteLinetypeLines(pStream, encoding, linetype, &linetypeElementStyle);
  }
}

// Placeholders -----------------------------------------------------------------

// Linetype records do not exist yet: no opened object is one, so every record
// that is not left out is refused as the writer refuses an object of another
// class. When they exist, this reads name, description, alignment and the
// dashes (length, style id, text, shape number, rotation and its flags,
// offset, scale) from the record.
OdDbLinetypeText linetypeTextOfRecord(const OdDbObject* pRecord)
{
  if (!pRecord) throw OdError(eNullObjectPointer);
  throw OdError_NotThatKindOfClass(pRecord->getRxClass(), OdDbSymbolTableRecord::classDesc());
}

// Text style records do not exist yet, so no style can be read. When they
// exist: the shape name of the dash's shape number in the style's shape file
// (empty when there is none) and the style's name, or its font file name when
// the name is empty; a style of another class throws
// OdError_NotThatKindOfClass.
OdDbLinetypeElementStyle linetypeElementStyle(const OdDbLinetypeDashText& dash)
{
  OdDbObjectPtr pStyle = dash.styleId.openObject(kOpenForRead, false);
  if (pStyle.isNull()) return OdDbLinetypeElementStyle();
  throw OdError_NotThatKindOfClass(pStyle->getRxClass(), OdDbSymbolTableRecord::classDesc());
}
