// What annotation scaling asks of classes that are not part of the database yet
// (proxies made for saving, layouts and viewports): one named stand-in each.
#ifndef OD_DBANNOTATIONSCALESTANDINS_H
#define OD_DBANNOTATIONSCALESTANDINS_H

class OdDbAnnotationScale;
class OdDbDatabase;
class OdDbObject;
class OdDbObjectId;

// Saving to an older version: a proxy object takes over the object's data for
// that version and its identity. Nothing happens until proxies can be made
// for saving, so the object is written as it is.
void oddbHandOverToProxyForSave(OdDbObject* pObject, int saveType, int version);

// Deep clone of a SCALE object folded onto an equal scale of the destination
// with duplicate-record mode 2: the clone takes the existing object's id and
// the destination dictionary as persistent reactor. False until objects can
// exchange their ids; the clone then goes to the destination database.
bool oddbExchangeScaleIds(OdDbObject* pClone, const OdDbObjectId& existingId,
                          OdDbObject* pDictionary);

// Paper space: the annotation scale of the active viewport of the current
// layout. Null until layouts and viewports exist (the model scale answers).
OdDbAnnotationScale* oddbActiveViewportAnnotationScale(OdDbDatabase* pDb);
// Gives the active floating viewport of the current layout the scale; false
// when nothing could be opened. OdError_InvalidSysvarValue naming CANNOSCALE
// while paper space itself is active, which is always the case until layouts
// and viewports exist.
bool oddbSetActiveViewportAnnotationScale(OdDbDatabase* pDb, OdDbAnnotationScale* pScale);

#endif  // OD_DBANNOTATIONSCALESTANDINS_H
