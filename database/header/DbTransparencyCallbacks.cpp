// The by-name setter callbacks of the transparency variables, which take the
// transparency as text.
#include "DbHeaderTextForms.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"

void oddbSysVarSetHPTRANSPARENCY(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  pDb->setHPTRANSPARENCY(OdCmTransparency(oddbParseTransparencyText(pValue)));
}

void oddbSysVarSetCETRANSPARENCY(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  pDb->setCETRANSPARENCY(OdCmTransparency(oddbParseTransparencyText(pValue)));
}
