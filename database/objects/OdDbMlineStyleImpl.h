// The implementation record of multiline styles: fields, the sorted insertion, the name rule and
// the DXF groups.
#ifndef OD_ODDBMLINESTYLEIMPL_H
#define OD_ODDBMLINESTYLEIMPL_H

#include "OdArray.h"
#include "OdCmColor.h"
#include "OdDbMlineStyle.h"
#include "OdDbObjectImpl.h"

class OdDbMlineStyleElement
{
 public:
  OdCmColor m_color;
  OdDbObjectId m_linetypeId;
  double m_offset = 0.0;
};

class OdDbMlineStyleImpl : public OdDbObjectImpl
{
 public:
  // Flag bits as held in memory and in DXF group 70.
  enum
  {
    kFillOn = 0x1,
    kShowMiters = 0x2,
    kStartSquareCap = 0x10,
    kStartInnerArcs = 0x20,
    kStartRoundCap = 0x40,
    kEndSquareCap = 0x100,
    kEndInnerArcs = 0x200,
    kEndRoundCap = 0x400
  };
  // The longest valid name.
  static const int kMaxNameLength = 31;

  OdDbMlineStyleImpl();

  static OdDbMlineStyleImpl* getImpl(const OdDbMlineStyle* pStyle)
  {
    return static_cast<OdDbMlineStyleImpl*>(pStyle->impl());
  }

  // Reports and, when fixing, repairs the fill and element colours, the cap
  // angles (10..170 degrees), an empty element list, element linetypes that
  // do not open, and the name.
  void audit(OdAuditInfo* pAuditInfo) override;

  // Sorted: before the first element whose offset is not greater; else
  // appended. Answers the element's index.
  int insertElement(const OdCmColor& color, const OdDbObjectId& linetypeId, bool sorted,
                    double offset);
  // The style's groups after its subclass marker.
  void dxfOutFields(OdDbDxfFiler* pFiler) const;
  // Reads the groups until the end of the subclass; elements are appended to
  // those present. The style is the object being read (for the name repair).
  void dxfInFields(OdDbDxfFiler* pFiler, OdDbMlineStyle* pStyle);
  // At most 31 characters and no blank; OdError eInvalidInput for names too
  // long to check (over 65534 characters).
  static bool isValidName(const OdString& name);
  // Makes an invalid name valid: cut to 31 characters, blanks to "_", then a
  // counter when the owner dictionary already holds the key, whose entry is
  // renamed. With an audit info the repair is reported and made only when
  // the audit fixes errors.
  void fixName(OdDbMlineStyle* pStyle, OdAuditInfo* pAuditInfo);

  // The database's ByLayer (or ByBlock) linetype; null without database or
  // linetype table.
  static OdDbObjectId reservedLinetype(OdDbDatabase* pDb, bool byLayer);

  // DWG flag layout from and to the in-memory layout (the eight known bits).
  static OdUInt16 flagsFromDwg(OdUInt16 dwgFlags);
  static OdUInt16 flagsToDwg(OdUInt16 flags);

  OdString m_name;
  OdString m_description;
  OdCmColor m_fillColor;
  double m_startAngle;
  double m_endAngle;
  OdUInt16 m_flags = 0;
  OdArray<OdDbMlineStyleElement> m_elements;
};

// The style named "Standard": elements at 0.5 and -0.5, colour and linetype
// ByLayer, the other fields at their defaults. Not yet in a database.
OdDbMlineStylePtr oddbCreateStandardMlineStyle(OdDbDatabase* pDb);

#endif  // OD_ODDBMLINESTYLEIMPL_H
