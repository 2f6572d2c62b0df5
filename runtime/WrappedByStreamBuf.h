// WrappedByStreamBuf: a stream that stands for an object that is not itself a stream.
#ifndef OD_WRAPPEDBYSTREAMBUF_H
#define OD_WRAPPEDBYSTREAMBUF_H

#include "OdRxObjectPtr.h"
#include "OdStreamBuf.h"

// Handed out by the system services when the run-time file system answers a
// name with an object that is not a stream, so that the caller still reaches
// that object's interfaces through the stream. Every stream operation is the
// OdStreamBuf default; the class reports OdStreamBuf's descriptor as its own.
// Created counted: OdRxObjectImpl<WrappedByStreamBuf>.
class WrappedByStreamBuf : public OdStreamBuf
{
 public:
  // Holds a reference to pWrapped.
  explicit WrappedByStreamBuf(OdRxObject* pWrapped) : m_pWrapped(pWrapped) {}
  // Releases the wrapped object first.
  ~WrappedByStreamBuf() override;

  // The wrapped object's answer for pClass when it has one; otherwise the answer
  // of OdStreamBuf (this stream for the stream classes, else extensions).
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;

  // The wrapped object (no reference added).
  OdRxObject* wrappedObject() const { return m_pWrapped.get(); }

 private:
  OdRxObjectPtr m_pWrapped;
};

#endif  // OD_WRAPPEDBYSTREAMBUF_H
