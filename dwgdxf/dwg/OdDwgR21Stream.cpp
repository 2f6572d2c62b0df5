// The R21 bit stream: texts as 16-bit units.
#include "OdDwgR21Stream.h"

OdString OdDwgR21Stream::readString()
{
  const OdUInt16 n = OdUInt16(readInt16());
  if (!n) return OdString();
  // Checked up front so that a damaged length allocates nothing it cannot fill.
  checkRead(OdUInt64(n) * 16);
  OdString text;
  OdChar* pBuf = text.getBuffer(n);
  for (OdUInt16 i = 0; i < n; ++i) pBuf[i] = OdChar(readRawInt16());
  text.releaseBuffer(n);
  return text;
}

void OdDwgR21Stream::writeString(const OdString& value)
{
  const int length = value.getLength();
  const OdUInt16 n = OdUInt16(length);
  writeInt16(OdInt16(n));
  const OdChar* pText = value.c_str();
  for (OdUInt16 i = 0; i < n; ++i) writeRawInt16(OdUInt16(pText[i]));
}

void OdDwgR21Stream::openWrite(OdBinaryData* pArray)
{
  OdDwgStream::openWrite(pArray);
  if (pArray && pArray->growLength() == 4096) pArray->setGrowLength(-5);
}
