// OdDbMlineStyle: the elements, fill, caps and angles that multilines are drawn with.
#ifndef OD_ODDBMLINESTYLE_H
#define OD_ODDBMLINESTYLE_H

#include "OdDbObject.h"

class OdCmColor;

// Kept in the "ACAD_MLINESTYLE" dictionary under its name. The elements are
// parallel lines, each with an offset from the centre line (drawing units),
// a colour and a linetype; the public operations keep them in descending
// order of offset, the file readers keep the file's order. A valid name has
// at most 31 characters and no blank; an empty name is valid. The style's
// name and its dictionary key are separate values. Getters assert read,
// setters pass the write check with undo. Registered as "AcDbMlineStyle",
// DXF "MLINESTYLE".
class OdDbMlineStyle : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbMlineStyle);

  OdDbMlineStyle();
  ~OdDbMlineStyle() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // After the base step: a clone made for an xref bind (context 3) takes the
  // key its new dictionary holds it under as its name, made valid.
  void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                     OdDbIdMapping& ownerIdMap) override;
  // eNotImplementedYet.
  OdResult subGetClassID(OdGUID* pClsid) const override;

  // Resets every field: angles pi/2, flags 0, empty name and description,
  // fill colour ByBlock, no element. Used before a style is filled anew.
  void reset();
  // Copies every field of the other style.
  void set(const OdDbMlineStyle& source);

  // OdError eInvalidInput for an invalid name (nothing changes); the owner's
  // key is not renamed.
  void setName(const OdString& name);
  OdString name() const;
  void setDescription(const OdString& description);
  OdString description() const;
  void setFillColor(const OdCmColor& color);
  OdCmColor fillColor() const;
  // Angles of the caps to the line, radians; stored unchecked.
  void setStartAngle(double angle);
  double startAngle() const;
  void setEndAngle(double angle);
  double endAngle() const;

  void setFilled(bool value);
  bool filled() const;
  void setShowMiters(bool value);
  bool showMiters() const;
  void setStartSquareCap(bool value);
  bool startSquareCap() const;
  void setStartInnerArcs(bool value);
  bool startInnerArcs() const;
  void setStartRoundCap(bool value);
  bool startRoundCap() const;
  void setEndSquareCap(bool value);
  bool endSquareCap() const;
  void setEndInnerArcs(bool value);
  bool endInnerArcs() const;
  void setEndRoundCap(bool value);
  bool endRoundCap() const;

  int numElements() const;
  // OdError_InvalidIndex for an index at or beyond the count.
  void getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const;
  // Inserted before the first element whose offset is not greater; answers
  // its index.
  int addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId);
  // Removes the element at the index, then inserts the new values sorted
  // (OdError_InvalidIndex at or beyond the count; nothing changes then).
  void setElement(int index, double offset, const OdCmColor& color, const OdDbObjectId& linetypeId);
  void removeElementAt(int index);

 protected:
  explicit OdDbMlineStyle(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbMlineStyle> OdDbMlineStylePtr;

#endif  // OD_ODDBMLINESTYLE_H
