// How a save reaches the DXF writer of the file library, which the database
// library does not link.
#ifndef OD_DBDXFOUTPUTHOOK_H
#define OD_DBDXFOUTPUTHOOK_H

class OdDbDatabase;
class OdDbPreviewImage;
class OdStreamBuf;

// Writes the database to the stream as a DXF file: binary (after the binary
// sentinel) or ASCII with the precision; pPreview, when not null, is the
// preview image of the file. Failures throw OdError.
typedef void (*OdDbDxfOutputFn)(OdDbDatabase* pDb, OdStreamBuf* pStream, bool binary, int precision,
                                OdDbPreviewImage* pPreview);

// Installed by the registration of the stream classes; null until then.
void oddbSetDxfOutput(OdDbDxfOutputFn pOutput);
OdDbDxfOutputFn oddbDxfOutput();

#endif  // OD_DBDXFOUTPUTHOOK_H
