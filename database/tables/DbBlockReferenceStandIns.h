// What block records ask of block references, object context extensions and the xref manager.
#ifndef OD_DBBLOCKREFERENCESTANDINS_H
#define OD_DBBLOCKREFERENCESTANDINS_H

class OdDbAnnotationScale;
class OdDbDatabase;
class OdDbObject;
class OdDbObjectContextData;

// Block references: whether the object is one, known by the class name
// "AcDbBlockReference" (or one derived from it) until the class exists.
bool oddbIsBlockReference(const OdDbObject* pObject);
// Block references: sets the scale factors (f, f, f); nothing until block
// references exist.
void oddbSetBlockReferenceScale(OdDbObject* pReference, double factor);

// The object context extension of an object (OdDbObjectContextPE): adds the
// scale as a context of the object, and lets the object take its properties
// back from context data (the default data as second source). Nothing until
// the object context extensions exist.
void oddbObjectContextAddScale(OdDbObject* pObject, const OdDbAnnotationScale* pScale);
void oddbObjectContextTakeBack(OdDbObject* pObject, const OdDbObjectContextData* pData,
                               const OdDbObjectContextData* pDefaultData);

// Xref manager: erases, among the objects listed in the attached drawing's
// layer-state dictionary, those that belong to the host. Nothing until the
// xref manager and layer states exist.
void oddbXrefRemoveHostLayerStates(OdDbDatabase* pHost, OdDbDatabase* pXref, bool bFirstOption,
                                   bool bSecondOption);

#endif  // OD_DBBLOCKREFERENCESTANDINS_H
