// oddbSaveIncremental: saving a drawing into the DWG file it was read from.
#ifndef OD_ODDBSAVEINCREMENTAL_H
#define OD_ODDBSAVEINCREMENTAL_H

class OdDbDatabase;
class OdString;

// Opens the file through the system services (read and write access, share
// mode 0x10, opened whatever exists) and saves the database incrementally.
// Fails with an OdError whose description says why when the file holds fewer
// than 25 bytes, does not start "AC", or is not the file the database was read
// from (exact comparison of the names).
void oddbSaveIncremental(OdDbDatabase* pDb, const OdString& fileName, bool saveThumbnail);

#endif  // OD_ODDBSAVEINCREMENTAL_H
