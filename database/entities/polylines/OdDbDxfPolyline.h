// OdDbDxfPolyline: the placeholder of a DXF POLYLINE record, which becomes a 2d or 3d polyline, a polygon mesh or a polyface mesh.
#ifndef OD_ODDBDXFPOLYLINE_H
#define OD_ODDBDXFPOLYLINE_H

#include "OdDbDxfBase.h"

// The kind comes from the subclass marker (later files) or from the bits 8,
// 16 and 64 of group 70; the loader is told which class the following VERTEX
// records become. The polyline classes are found by name, so the
// placeholder works as soon as they are registered.
class OdDbDxfPolyline : public OdDbDxfBase
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfPolyline);
  OdDbDxfPolyline();
  ~OdDbDxfPolyline() override;

  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  // Bit 64: a polyface mesh; else 16: a polygon mesh; else 8: a 3d polyline;
  // else a 2d polyline. False when that class is not registered.
  bool createReplacement(OdDbEntityPtr& pReplacement) override;

  // The registered name of the class the flags stand for.
  static const wchar_t* replacementClassName(OdUInt16 flags);

 protected:
  // The class is not registered: a warning names it, and the record with the
  // VERTEX and SEQEND records that follow it is passed over.
  OdResult noReplacement(OdDbDxfFiler* pFiler) override;

 private:
  void tellVertexClass(OdDbDxfFiler* pFiler) const;
};

typedef OdSmartPtr<OdDbDxfPolyline> OdDbDxfPolylinePtr;

#endif  // OD_ODDBDXFPOLYLINE_H
