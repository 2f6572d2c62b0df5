// The DXF output of a save: the filer of the form asked for and the writer over it.
#ifndef OD_DXFFILEOUTPUT_H
#define OD_DXFFILEOUTPUT_H

class OdDbDatabase;
class OdDbPreviewImage;
class OdStreamBuf;

// What the save calls through oddbDxfOutput (DbDxfOutputHook.h).
void oddbWriteDxfStream(OdDbDatabase* pDb, OdStreamBuf* pStream, bool binary, int precision,
                        OdDbPreviewImage* pPreview);

#endif  // OD_DXFFILEOUTPUT_H
