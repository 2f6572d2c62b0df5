// Writing the converter's drawing to a DWG or DXF file.
#ifndef CX_DRAWINGFILEOUTPUT_H
#define CX_DRAWINGFILEOUTPUT_H

#include "OdString.h"

class OdDbDatabase;

// Writes the database to the named file: fileType 0 DWG, 1 DXF (ASCII);
// version is a file version number; precision the decimal digits of DXF
// reals. The bytes go to a new file beside the target, which replaces the
// target only when the whole write succeeded: a failed write leaves no
// partial output and an existing file as it was. OdError on failure: a null
// database eNullObjectPointer, DWG output eNotImplementedYet (no DWG writer
// exists yet), errors of opening and writing as they come.
void saveDrawingFile(OdDbDatabase* pDb, const OdString& fileName, int fileType, int version,
                     bool saveThumbnail, int precision);

#endif  // CX_DRAWINGFILEOUTPUT_H
