// Stand-in for the HEADER section's reading and writing until they are built:
// the scan finds the version and the handle seed, the read passes over the
// variables, the writer writes an empty section.
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbDxfWriter.h"
#include "OdDbLibraryInfo.h"
#include "OdAnsiString.h"
#include "OdError.h"

void OdDbDxfLoader::scanHeader(int& version, OdDbHandle& handSeed, OdUInt64& headerPos,
                               OdInt64& headerLine)
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  for (;;)
  {
    const int code = pFiler->nextGroupCode();
    if (code == 0)
    {
      if (pFiler->readString().iCompare(L"SECTION") != 0) return;
      if (pFiler->nextGroupCode() != 2) return;
      if (pFiler->readString().iCompare(L"HEADER") != 0) return;
      headerPos = pFiler->tell();
      headerLine = pFiler->lineNumber();
    }
    else if (code == 9)
    {
      OdString name = pFiler->readString();
      name.trimRight();
      pFiler->nextGroupCode();
      if (name.iCompare(L"$ACADVER") == 0)
        version = oddbGetDwgVersionFromName(OdAnsiString(pFiler->readString()).c_str());
      else if (name.iCompare(L"$HANDSEED") == 0)
        handSeed = pFiler->readHandle();
    }
  }
}

void OdDbDxfLoader::readHeader()
{
  OdDbCommonDxfFilerImpl* pFiler = filer();
  while (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
}

void OdDbDxfLoader::finishHeader() {}

void OdDbDxfWriter::writeHeaderSection()
{
  OdDbDxfFiler* pFiler = filer();
  pFiler->writeString(0, OdString(L"SECTION"));
  pFiler->writeStringChars(2, OdString(L"HEADER"));
  pFiler->writeString(0, OdString(L"ENDSEC"));
}
