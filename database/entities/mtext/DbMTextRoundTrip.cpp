// MText round-trip records: the contents xrecords and the blocks of the "ACAD" extended data, written and read.
#include "DbMTextRoundTrip.h"

#include <cmath>

#include "DbMTextProperties.h"
#include "OdCharConverter.h"
#include "OdDbDatabase.h"
#include "OdDbMTextImpl.h"
#include "OdDbPolyline.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_InvalidResBuf.h"
#include "OdRxClass.h"
#include "OdTextIterator.h"

namespace
{
const int kXdString = 1000;
const int kXdHandle = 1005;
const int kXdDouble = 1040;
const int kXdInt16 = 1070;
const int kXdInt32 = 1071;
const int kXdApp = 1001;
// Contents pieces of the xrecords.
const int kPieceLength = 250;

// The chain a writer appends to: the one being built, else the object's
// "ACAD" data, else a new one headed by 1001 "ACAD".
OdResBuf* appendPoint(const OdDbObject* pMText, OdResBufPtr& pChain)
{
  if (pChain.isNull()) pChain = pMText->xData(OdString(mtext_round_trip::kAcadApp));
  if (pChain.isNull())
  {
    pChain = OdResBuf::newResBuf(kXdApp);
    pChain->setString(OdString(mtext_round_trip::kAcadApp));
  }
  return OdResBuf::last(pChain.get());
}

class Appender
{
 public:
  Appender(const OdDbObject* pMText, OdResBufPtr& pChain) : m_pLast(appendPoint(pMText, pChain)) {}
  Appender& text(const wchar_t* value) { return string(OdString(value)); }
  Appender& string(const OdString& value)
  {
    OdResBufPtr p = add(kXdString);
    p->setString(value);
    return *this;
  }
  Appender& int16(int value)
  {
    add(kXdInt16)->setInt16(OdInt16(value));
    return *this;
  }
  Appender& int32(OdInt32 value)
  {
    add(kXdInt32)->setInt32(value);
    return *this;
  }
  Appender& real(double value)
  {
    add(kXdDouble)->setDouble(value);
    return *this;
  }
  Appender& handle(const OdDbObjectId& id)
  {
    add(kXdHandle)->setHandle(id.isNull() ? OdDbHandle() : id.getHandle());
    return *this;
  }

 private:
  OdResBufPtr add(int code)
  {
    OdResBufPtr p = OdResBuf::newResBuf(code);
    m_pLast->setNext(p.get());
    m_pLast = p.get();
    return p;
  }
  OdResBuf* m_pLast;
};

bool isMarker(const OdResBuf* p, const wchar_t* marker)
{
  return p && p->restype() == kXdString && p->getString() == OdString(marker);
}

// Steps to the next item; null when the chain ended.
void step(OdResBufPtr& pPos) { pPos = pPos.isNull() ? OdResBufPtr() : pPos->next(); }

// Skips to the item after the end marker (or the chain's end).
void skipTo(OdResBufPtr& pPos, const wchar_t* endMarker)
{
  while (!pPos.isNull())
  {
    if (isMarker(pPos, endMarker))
    {
      step(pPos);
      return;
    }
    step(pPos);
  }
}

void requireCode(const OdResBuf* p, int code)
{
  if (!p || p->restype() != code) throw OdError_InvalidResBuf();
}

// The object named by a handle of a record, when it may be taken: it opens
// as the expected class, has the MText's owner, is not the MText itself and
// has not been named before in the same record.
OdDbObjectId namedObject(OdDbObject* pMText, const OdDbHandle& handle, OdRxClass* pClass,
                         const OdDbObjectIdArray& seen)
{
  OdDbDatabase* pDb = pMText->database();
  if (!pDb || handle.isNull()) return OdDbObjectId();
  const OdDbObjectId id = pDb->idFromHandle(handle);
  if (id.isNull() || id.isErased() || id == pMText->objectId() || seen.contains(id)) return OdDbObjectId();
  OdDbObjectPtr pObject = id.openObject(kOpenForRead);
  if (pObject.isNull() || !pObject->getRxClass() || !pObject->getRxClass()->isDerivedFrom(pClass) || pObject->ownerId() != pMText->ownerId())
    return OdDbObjectId();
  return id;
}
}  // namespace

double oddbMTextChecksum(const OdString& text) { return odTextChecksum(text); }
double oddbMTextChecksum(const OdAnsiString& text) { return odTextChecksum(text); }

bool oddbMTextChecksumsEqual(double a, double b) { return std::fabs(a - b) <= 1e-10; }

OdArray<OdString> oddbMTextContentsPieces(const OdString& contents, int codePage)
{
  OdArray<OdString> pieces;
  if (contents.getLength() < kPieceLength)
  {
    pieces.push_back(contents);
    return pieces;
  }
  OdTextIterator it(contents.c_str(), contents.getLength(), false, codePage, nullptr, nullptr);
  OdString piece;
  while (it.nextPiece(kPieceLength, piece) != 0) pieces.push_back(piece);
  return pieces;
}

// ---------------------------------------------------------------------------
// Xrecords

void OdDbMTextImpl::writeRoundTripXrecord(OdDbObject* pMText, const OdString& name, const OdString& text,
                                          double checksum)
{
  OdDbXrecordPtr pXrecord = pMText->getOrCreateXrecord(name);
  OdResBufPtr pHead = OdResBuf::newResBuf(40);
  pHead->setDouble(checksum);
  OdResBuf* pLast = pHead.get();
  OdDbDatabase* pDb = pMText->database();
  const OdArray<OdString> pieces = oddbMTextContentsPieces(text, pDb ? pDb->getDWGCODEPAGE() : 0);
  for (const OdString& piece : pieces)
  {
    OdResBufPtr p = OdResBuf::newResBuf(1);
    p->setString(piece);
    pLast->setNext(p.get());
    pLast = p.get();
  }
  pXrecord->setResBufChain(pHead);
}

// ---------------------------------------------------------------------------
// Block writers

using namespace mtext_round_trip;

void OdDbMTextImpl::writeTextBordersBlock(const OdDbObject* pMText, OdResBufPtr& pChain,
                                          const OdDbObjectIdArray& borderIds) const
{
  Appender out(pMText, pChain);
  out.text(kTextBordersBegin).int16(80).int16(backgroundFlags).int16(46).real(backgroundScaleFactor);
  out.int16(81).int16(int(borderIds.size()));
  for (const OdDbObjectId& id : borderIds) out.int16(5).handle(id);
  out.text(kTextBordersEnd);
}

void OdDbMTextImpl::writeColumnInfoBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const
{
  Appender out(pMText, pChain);
  out.text(kColumnInfoBegin).int16(75).int16(columnType).int16(79).int16(columnAutoHeight ? 1 : 0);
  out.int16(76).int16(columnCount).int16(78).int16(columnFlowReversed ? 1 : 0);
  out.int16(48).real(columnWidth).int16(49).real(gutter);
  const unsigned n = columnHeights.size() > unsigned(kMaxColumns) ? unsigned(kMaxColumns) : columnHeights.size();
  if (columnType != 0 && !columnAutoHeight && n > 0)
  {
    out.int16(50).int16(int(n));
    for (unsigned i = 0; i < n; ++i) out.real(columnHeights[i]);
  }
  out.text(kColumnInfoEnd);
}

void OdDbMTextImpl::writeColumnEntitiesBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const
{
  Appender out(pMText, pChain);
  out.text(kColumnsBegin).int16(47).int16(int(columnEntityIds.size()) + 1);
  for (const OdDbObjectId& id : columnEntityIds) out.handle(id);
  out.text(kColumnsEnd);
}

void OdDbMTextImpl::writeLineSpacingBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const
{
  Appender out(pMText, pChain);
  out.text(kLineSpacingBegin);
  if (lineSpacingStyle != 1) out.int16(73).int16(lineSpacingStyle);
  if (lineSpacingFactor != 1.0) out.int16(44).real(lineSpacingFactor);
  out.text(kLineSpacingEnd);
}

void OdDbMTextImpl::writeBackgroundBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const
{
  Appender out(pMText, pChain);
  out.text(kBackgroundBegin).int16(91).int32(OdInt32(backgroundFlags)).int16(46).real(backgroundScaleFactor);
  out.int16(64).int32(OdInt32(backgroundColor.color()));
  out.int16(65).string(backgroundColor.colorName()).int16(66).string(backgroundColor.bookName());
  out.int16(442).int32(OdInt32(backgroundTransparency.serializeOut()));
  out.text(kBackgroundEnd);
}

void OdDbMTextImpl::writeDefinedHeightBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const
{
  Appender out(pMText, pChain);
  out.text(kDefinedHeightBegin).int16(46).real(definedHeight).text(kDefinedHeightEnd);
}

// ---------------------------------------------------------------------------
// Block readers

void OdDbMTextImpl::readLineSpacingBlock(OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kLineSpacingEnd);
  for (;;)
  {
    step(pPos);
    if (pPos.isNull()) return;
    if (isMarker(pPos, kLineSpacingEnd)) return step(pPos);
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull()) return;
    switch (tag)
    {
      case 73:
        lineSpacingStyle = pPos->getInt16();
        break;
      case 74:
        pPos->getInt16();
        break;
      case 44:
        lineSpacingFactor = pPos->getDouble();
        break;
      default:
        break;
    }
  }
}

void OdDbMTextImpl::readBackgroundBlock(OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kBackgroundEnd);
  OdString colorName, bookName;
  for (;;)
  {
    step(pPos);
    if (pPos.isNull() || isMarker(pPos, kBackgroundEnd))
    {
      backgroundColor.setNames(colorName, bookName);
      return step(pPos);
    }
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull())
    {
      backgroundColor.setNames(colorName, bookName);
      return;
    }
    switch (tag)
    {
      case 46:
        backgroundScaleFactor = pPos->getDouble();
        break;
      case 64:
        backgroundColor.setColor(OdUInt32(pPos->getInt32()));
        break;
      case 65:
        colorName = pPos->getString();
        break;
      case 66:
        bookName = pPos->getString();
        break;
      case 91:
        backgroundFlags = OdUInt8(pPos->getInt32());
        break;
      case 442:
        backgroundTransparency.serializeIn(OdUInt32(pPos->getInt32()));
        break;
      default:
        break;
    }
  }
}

void OdDbMTextImpl::readColumnInfoBlock(OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kColumnInfoEnd);
  struct Clamp
  {
    OdDbMTextImpl* p;
    ~Clamp()
    {
      if (p->columnType != 0) p->columnCount = oddbClampMTextColumnCount(p->columnType, p->columnCount);
    }
  } clamp{this};
  for (;;)
  {
    step(pPos);
    if (pPos.isNull()) return;
    if (isMarker(pPos, kColumnInfoEnd)) return step(pPos);
    // Keys other programs put between the pairs are passed over.
    if (pPos->restype() == kXdString) continue;
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull()) return;
    switch (tag)
    {
      case 48:
        columnWidth = pPos->getDouble();
        break;
      case 49:
        gutter = pPos->getDouble();
        break;
      case 50:
      {
        const int n = pPos->getInt16();
        // A height count is never negative nor above the column limit.
        if (n < 0 || n > kMaxColumns) throw OdError_InvalidResBuf();
        for (int i = 0; i < n; ++i)
        {
          step(pPos);
          requireCode(pPos, kXdDouble);
          columnHeights.push_back(pPos->getDouble());
        }
        break;
      }
      case 75:
        columnType = pPos->getInt16();
        break;
      case 76:
        columnCount = pPos->getInt16();
        break;
      case 78:
        columnFlowReversed = pPos->getInt16() != 0;
        break;
      case 79:
        columnAutoHeight = pPos->getInt16() != 0;
        break;
      default:
        break;
    }
  }
}

void OdDbMTextImpl::readColumnEntitiesBlock(OdDbObject* pMText, OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kColumnsEnd);
  for (;;)
  {
    step(pPos);
    if (pPos.isNull()) return;
    if (isMarker(pPos, kColumnsEnd)) return step(pPos);
    if (pPos->restype() == kXdHandle)
    {
      const OdDbObjectId id = namedObject(pMText, pPos->getHandle(), OdDbMText::classDesc(), columnEntityIds);
      if (!id.isNull() && columnEntityIds.size() < unsigned(kMaxColumns)) columnEntityIds.push_back(id);
      continue;
    }
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull()) return;
    if (tag == 47) pPos->getInt16();
  }
}

void OdDbMTextImpl::readDefinedHeightBlock(OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kDefinedHeightEnd);
  for (;;)
  {
    step(pPos);
    if (pPos.isNull()) return;
    if (isMarker(pPos, kDefinedHeightEnd)) return step(pPos);
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull()) return;
    if (tag == 46)
    {
      requireCode(pPos, kXdDouble);
      definedHeight = pPos->getDouble();
    }
  }
}

void OdDbMTextImpl::readTextBordersBlock(OdDbObject* pMText, OdResBufPtr& pPos, bool apply)
{
  if (!apply) return skipTo(pPos, kTextBordersEnd);
  OdDbObjectIdArray erased;
  for (;;)
  {
    step(pPos);
    if (pPos.isNull()) return;
    if (isMarker(pPos, kTextBordersEnd)) return step(pPos);
    requireCode(pPos, kXdInt16);
    const int tag = pPos->getInt16();
    step(pPos);
    if (pPos.isNull()) return;
    switch (tag)
    {
      case 5:
      {
        const OdDbObjectId id = namedObject(pMText, pPos->getHandle(), OdDbPolyline::classDesc(), erased);
        if (id.isNull()) break;
        OdDbObjectPtr pBorder = id.openObject(kOpenForWrite);
        if (!pBorder.isNull()) pBorder->erase();
        erased.push_back(id);
        break;
      }
      case 46:
      {
        const double scale = pPos->getDouble();
        if (backgroundFlags == kTextFrame) backgroundScaleFactor = scale;
        break;
      }
      case 80:
        if (pPos->getInt16() & kTextFrame)
          backgroundFlags |= kTextFrame;
        else
          backgroundFlags &= OdUInt8(~kTextFrame);
        break;
      case 81:
        pPos->getInt16();
        break;
      default:
        throw OdError_InvalidResBuf();
    }
  }
}
