// Choosing the file loader for a drawing stream by its first bytes, and the
// reads that need only the loader.
#ifndef OD_DBCREATELOADER_H
#define OD_DBCREATELOADER_H

#include "OdResult.h"
#include "OdSmartPtr.h"

class OdDbFilerController;
class OdDbPreviewImage;
class OdStreamBuf;
class OdString;

// Reads the first 24 bytes of the stream and makes its loader, with the
// stream attached: "AC" and a known version text make the DWG loader of the
// version's family (the recoverer where one exists when `recover`), the
// sentinel "AutoCAD Binary DXF" (any letter case) the DXF loader over a binary
// filer positioned at offset 22, anything else the DXF loader over an ASCII
// filer at offset 0. The stream is left at offset 0 except for binary DXF.
// OdError: the stream's end-of-file error when it has fewer than 24 bytes,
// eInvalidFileVersion for an unknown version text, eNotInitializedYet when
// the loader's class is not registered, eUnknownFileType when no loader
// results.
OdSmartPtr<OdDbFilerController> oddbCreateLoader(OdStreamBuf* pStream, bool recover);

// The drawing's preview image through the stream's loader.
void oddbReadPreviewImage(OdStreamBuf* pStream, OdDbPreviewImage& preview);

// The signature of a paged DWG file (AC1018 and later): eCantOpenFile when
// the file cannot be read, eInvalidInput for any other kind of file.
OdResult oddbReadDrawingSignature(const OdString& fileName, void* pSignature, void* pInfo);

// The name of the run-time class of the DWG loader for a file version
// number, with or without recovery.
const wchar_t* oddbDwgLoaderClassName(int version, bool recover);

#endif  // OD_DBCREATELOADER_H
