// What a save needs of subsystems that do not exist yet: the DWG file writers
// and their page maps, and the graphics system that renders thumbnails. One
// named stand-in each.
#ifndef OD_DBSAVESTANDINS_H
#define OD_DBSAVESTANDINS_H

class OdDbDatabase;
class OdDbPreviewImage;
class OdStreamBuf;

// Writes the database as a DWG file of the version (one the DWG writers
// support). Throws OdError eNotImplementedYet until the DWG writers exist.
void oddbWriteDwgFile(OdDbDatabase* pDb, OdStreamBuf* pStream, int version, OdDbPreviewImage* pPreview);

// Renders a new thumbnail of the database into the preview; false (the
// preview unchanged) when nothing could be rendered, as without a thumbnail
// device. Renders nothing until the graphics system exists.
bool oddbRenderThumbnail(OdDbDatabase* pDb, OdDbPreviewImage& preview);

// Whether the database still holds the page map of the DWG file it was read
// from; false until the paged DWG files are read.
bool oddbHoldsSourcePageMap(const OdDbDatabase* pDb);

#endif  // OD_DBSAVESTANDINS_H
