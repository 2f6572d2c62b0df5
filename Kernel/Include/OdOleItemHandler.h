// OdOleItemHandler: the handler that owns the item data of an OLE frame.
#ifndef OD_ODOLEITEMHANDLER_H
#define OD_ODOLEITEMHANDLER_H

#include "Gi/OdGiSelfGdiDrawable.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"

class OdStreamBuf;
class OdOleItemHandler;

typedef OdSmartPtr<OdOleItemHandler> OdOleItemHandlerPtr;

// An OLE frame reads and writes its own fields and hands the rest of its
// binary block to a handler of this class. The handlers are made through the
// class ("OdOleItemHandler"): a module of that name may install a richer
// constructor; without one the class makes an OdOleItemSimplestHandler, which
// carries the data through unchanged.
class OdOleItemHandler : public OdGiSelfGdiDrawable
{
 public:
  ODRX_DECLARE_MEMBERS(OdOleItemHandler);

  // Reads the item (header words, data size, data) at the stream's position.
  // Stream errors pass on; the header fields read so far keep their values.
  virtual void load(OdStreamBuf& stream) = 0;
  // Writes the item in the form load reads.
  virtual void save(OdStreamBuf& stream) const = 0;
  // Number of data bytes.
  virtual OdUInt32 dataSize() const = 0;
  // Writes the data bytes at the stream's position.
  virtual void writeData(OdStreamBuf& stream) const = 0;
  // The data becomes nBytes bytes read from the stream.
  virtual void readData(OdUInt32 nBytes, OdStreamBuf& stream) = 0;
  // Kind of the item; 0 for unknown (the frame then reports its own).
  virtual OdUInt32 itemType() const = 0;
  virtual OdUInt32 displayOption() const = 0;
  virtual OdString firstText() const = 0;
  virtual OdString secondText() const = 0;
  // Type name of the item; empty when unknown (the frame then uses its own).
  virtual OdString typeName() const = 0;
  virtual void setDisplayOption(OdUInt32 option) = 0;
  // The setting the frame keeps equal to its own byte of DXF group 73.
  virtual OdUInt32 frameSetting() const = 0;
  virtual void setFrameSetting(OdUInt32 setting) = 0;
  // Queries for handlers that understand the item; the simple handler answers
  // false, 0 and null.
  virtual bool query1(OdUInt32 request, void* pData, OdUInt32 nSize) const = 0;
  virtual OdUInt32 query2() const = 0;
  virtual OdRxObjectPtr query3() const = 0;
};

#endif  // OD_ODOLEITEMHANDLER_H
