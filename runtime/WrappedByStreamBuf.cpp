// The stream that stands for a non-stream item of the run-time file system.
#include "WrappedByStreamBuf.h"

WrappedByStreamBuf::~WrappedByStreamBuf()
{
  m_pWrapped.release();
}

OdRxObject* WrappedByStreamBuf::queryInterface(const OdRxClass* pClass) const
{
  if (!m_pWrapped.isNull())
  {
    if (OdRxObject* pAnswer = m_pWrapped->queryInterface(pClass)) return pAnswer;
  }
  return OdStreamBuf::queryInterface(pClass);
}
