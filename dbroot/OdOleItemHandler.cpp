// OLE item handlers: creation through the class, the stream form of an item and
// the handler that carries the data through unchanged.
#include "OdOleItemHandler.h"

#include <utility>

#include "OdError.h"
#include "OdOleItemHandlerBase.h"
#include "OdOleItemInitStream.h"
#include "OdOleItemSimplestHandler.h"
#include "OdRxClass.h"
#include "OdRxDynamicLinker.h"
#include "RxDefineMembers.h"

ODRX_USER_CONS_DEFINE_MEMBERS(OdOleItemHandler, OdGiSelfGdiDrawable)
ODRX_NO_CONS_DEFINE_MEMBERS(OdOleItemHandlerBase, OdOleItemHandler)
ODRX_NO_CONS_DEFINE_MEMBERS(OdOleItemInitStream, OdStreamBuf)

OdRxObjectPtr OdOleItemHandler::pseudoConstructor()
{
  // A module named after the class may install a constructor of its own.
  OdRxDynamicLinker* pLinker = odrxGetDynamicLinker();
  OdRxModulePtr pModule;
  if (pLinker) pModule = pLinker->loadApp(L"OdOleItemHandler", true);
  if (!pModule.isNull())
  {
    pModule.release();
    OdRxClass* pClass = classDesc();
    if (!pClass) throw OdError(eNotInitializedYet);
    // A module that left this constructor in place would bring us straight
    // back here: make the simple handler instead.
    if (pClass->constructor() != &OdOleItemHandler::pseudoConstructor)
    {
      OdRxObjectPtr pObject = pClass->create();
      OdOleItemHandlerPtr pChecked(pObject);  // another class throws
      return pObject;
    }
  }
  return OdRxObjectPtr(new OdRxObjectImpl<OdOleItemSimplestHandler>, kOdRxObjAttach);
}

namespace
{
OdUInt32 readUInt32(OdStreamBuf& stream)
{
  OdUInt8 b[4];
  stream.getBytes(b, 4);
  return OdUInt32(b[0]) | (OdUInt32(b[1]) << 8) | (OdUInt32(b[2]) << 16) | (OdUInt32(b[3]) << 24);
}

OdUInt16 readUInt16(OdStreamBuf& stream)
{
  OdUInt8 b[2];
  stream.getBytes(b, 2);
  return OdUInt16(b[0] | (b[1] << 8));
}

void writeUInt32(OdStreamBuf& stream, OdUInt32 value)
{
  const OdUInt8 b[4] = {OdUInt8(value), OdUInt8(value >> 8), OdUInt8(value >> 16),
                        OdUInt8(value >> 24)};
  stream.putBytes(b, 4);
}

void writeUInt16(OdStreamBuf& stream, OdUInt16 value)
{
  const OdUInt8 b[2] = {OdUInt8(value), OdUInt8(value >> 8)};
  stream.putBytes(b, 2);
}
}  // namespace

// ---- OdOleItemHandlerBase ----

bool OdOleItemHandlerBase::draw(void*, const OdGsDCRect&) const
{
  return false;
}

void OdOleItemHandlerBase::load(OdStreamBuf& stream)
{
  m_formatWord = readUInt32(stream);
  m_itemNumber = readUInt32(stream);
  m_headerValue = readUInt32(stream);
  m_headerFlag = readUInt16(stream);
  m_displayOption = readUInt32(stream);
  const OdUInt32 nBytes = readUInt32(stream);
  readData(nBytes, stream);
}

void OdOleItemHandlerBase::save(OdStreamBuf& stream) const
{
  writeUInt32(stream, m_formatWord);
  writeUInt32(stream, m_itemNumber);
  writeUInt32(stream, m_headerValue);
  writeUInt16(stream, m_headerFlag);
  writeUInt32(stream, m_displayOption);
  writeUInt32(stream, dataSize());
  writeData(stream);
}

OdUInt32 OdOleItemHandlerBase::itemType() const
{
  return 0;
}

OdUInt32 OdOleItemHandlerBase::displayOption() const
{
  return m_displayOption;
}

OdString OdOleItemHandlerBase::firstText() const
{
  return OdString();
}

OdString OdOleItemHandlerBase::secondText() const
{
  return OdString();
}

OdString OdOleItemHandlerBase::typeName() const
{
  return OdString();
}

void OdOleItemHandlerBase::setDisplayOption(OdUInt32 option)
{
  m_displayOption = option;
}

OdUInt32 OdOleItemHandlerBase::frameSetting() const
{
  return m_frameSetting;
}

void OdOleItemHandlerBase::setFrameSetting(OdUInt32 setting)
{
  m_frameSetting = setting;
}

bool OdOleItemHandlerBase::query1(OdUInt32, void*, OdUInt32) const
{
  return false;
}

OdUInt32 OdOleItemHandlerBase::query2() const
{
  return 0;
}

OdRxObjectPtr OdOleItemHandlerBase::query3() const
{
  return OdRxObjectPtr();
}

OdUInt32 OdOleItemHandlerBase::query4() const
{
  return 0;
}

// ---- OdOleItemSimplestHandler ----

OdUInt32 OdOleItemSimplestHandler::dataSize() const
{
  return m_data.size();
}

void OdOleItemSimplestHandler::writeData(OdStreamBuf& stream) const
{
  if (!m_data.isEmpty()) stream.putBytes(m_data.getPtr(), m_data.size());
}

void OdOleItemSimplestHandler::readData(OdUInt32 nBytes, OdStreamBuf& stream)
{
  // The size comes from the file: check it against what the stream holds
  // before allocating. A stream that cannot tell its length is read in pieces,
  // so memory grows only with bytes actually there.
  bool bKnownLength = true;
  OdUInt64 remaining = 0;
  try
  {
    const OdUInt64 length = stream.length();
    const OdUInt64 position = stream.tell();
    remaining = length > position ? length - position : 0;
  }
  catch (const OdError& error)
  {
    if (error.code() != eNotApplicable) throw;
    bKnownLength = false;
  }
  if (bKnownLength && nBytes > remaining) throw OdError(eEndOfFile);

  OdUInt8Array bytes;
  if (bKnownLength)
  {
    bytes.resize(nBytes);
    if (nBytes) stream.getBytes(bytes.begin(), nBytes);
  }
  else
  {
    const OdUInt32 kPiece = 1u << 20;
    OdUInt32 done = 0;
    while (done < nBytes)
    {
      const OdUInt32 piece = nBytes - done < kPiece ? nBytes - done : kPiece;
      bytes.resize(done + piece);
      stream.getBytes(bytes.begin() + done, piece);
      done += piece;
    }
  }
  m_data = std::move(bytes);
}
