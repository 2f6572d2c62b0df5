// Stand-in for the DXF writer until it is built: every write throws.
#include "OdDbDxfWriter.h"

#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDxfWriter, OdDbFilerController)

OdDbDxfWriter::OdDbDxfWriter(OdDbDxfFiler* pFiler) : m_pFiler(pFiler) {}
OdDbDxfWriter::~OdDbDxfWriter() = default;
OdRxObjectPtr OdDbDxfWriter::loadObject() { return OdRxObjectPtr(); }
void OdDbDxfWriter::writeDatabase(OdDbDatabase*) { throw OdError(eNotImplementedYet); }
OdDbDxfFiler* OdDbDxfWriter::filer() const { return m_pFiler.get(); }
