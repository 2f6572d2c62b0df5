// OdStreamBuf: the byte-stream interface of files and memory streams.
#ifndef OD_ODSTREAMBUF_H
#define OD_ODSTREAMBUF_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdString;

// A counted run-time class ("OdStreamBuf") through which readers and writers move
// bytes. Positions and lengths are byte counts from the start of the stream.
// The base bodies below are defaults: positioning and byte transfer throw
// OdError(eNotApplicable) until a concrete stream implements them. What a stream
// does at the end of its data is the concrete stream's; the streams of the
// library throw OdError(eEndOfFile) rather than read past it.
class OdStreamBuf : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdStreamBuf);

  // Origins of seek.
  enum SeekOrigin
  {
    kSeekFromStart = 0,
    kSeekFromCurrent = 1,
    kSeekFromEnd = 2
  };

  // Name of the file behind the stream; the base answers an empty string.
  virtual OdString fileName();
  // True when the position is at or past the length (base: tell() >= length()).
  virtual bool isEof();
  // Current position (base: seek(0, kSeekFromCurrent)).
  virtual OdUInt64 tell();
  // Number of bytes in the stream; the base throws OdError(eNotApplicable).
  virtual OdUInt64 length();
  // Ends the stream at the current position; the base throws OdError(eNotApplicable).
  virtual void truncate();
  // Moves to position 0 (base: seek(0, kSeekFromStart)).
  virtual void rewind();
  // Moves by a signed offset from the origin and answers the new position; the
  // base throws OdError(eNotApplicable).
  virtual OdUInt64 seek(OdInt64 offset, SeekOrigin origin);
  // The next byte (base: getBytes of one byte).
  virtual OdUInt8 getByte();
  // Copies nBytes from the position into pDest and advances; the base throws
  // OdError(eNotApplicable).
  virtual void getBytes(void* pDest, OdUInt32 nBytes);
  // Writes one byte (base: putBytes of one byte).
  virtual void putByte(OdUInt8 value);
  // Writes nBytes from pSource at the position and advances; the base throws
  // OdError(eNotApplicable).
  virtual void putBytes(const void* pSource, OdUInt32 nBytes);
  // Copies bytes into pDest at pDest's position, in pieces of at most 4096 bytes.
  // With start and end both 0: from the current position to the length. Otherwise
  // seeks to start and copies up to end (0 meaning the length); an end not after
  // the start copies nothing. A start or end past the length throws
  // OdError(eEndOfFile) before anything is read or written. This stream ends
  // after the copied bytes. Errors of either stream pass on.
  virtual void copyDataTo(OdStreamBuf* pDest, OdUInt64 sourceStart = 0, OdUInt64 sourceEnd = 0);
  // Share mode the stream was opened with; the base answers 0.
  virtual int shareMode();
};

typedef OdSmartPtr<OdStreamBuf> OdStreamBufPtr;

#endif  // OD_ODSTREAMBUF_H
