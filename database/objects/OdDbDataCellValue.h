// OdDbDataCellValue: the tagged value of a data cell, a variant extended by object ids and coordinate triples.
#ifndef OD_ODDBDATACELLVALUE_H
#define OD_ODDBDATACELLVALUE_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectId.h"
#include "OdError_InvalidVariantType.h"
#include "OdString.h"
#include "OdVariant.h"

// The kinds of OdVariant (a string, a bool, the integers, a double) plus an
// object id (kObjectId) and three doubles (kThreeDoubles, points and vectors
// alike). Each setter releases the value held before; each getter accepts
// only its own kind (the 32-bit integer getter also a bool and the narrower
// integers, as OdVariant does) and throws OdError_InvalidVariantType for any
// other, leaving the value as it was.
//
// It stands in for the field variant of the database services (OdVariant
// with the same two kinds added as codes 10 and 12) until that exists; the
// cells use nothing but the operations below.
class OdDbDataCellValue
{
 public:
  enum Type
  {
    kObjectId = OdVariant::kNextType,  // 10
    kThreeDoubles = OdVariant::kNextType + 2  // 12
  };

  int varType() const { return m_extraType != 0 ? m_extraType : m_base.varType(); }

  void setBool(bool value) { base().setBool(value); }
  void setInt32(OdInt32 value) { base().setInt32(value); }
  void setDouble(double value) { base().setDouble(value); }
  void setString(const OdString& value) { base().setString(value); }
  void setObjectId(const OdDbObjectId& id)
  {
    m_base = OdVariant();
    m_id = id;
    m_extraType = kObjectId;
  }
  void setThreeDoubles(double x, double y, double z)
  {
    m_base = OdVariant();
    m_xyz[0] = x;
    m_xyz[1] = y;
    m_xyz[2] = z;
    m_extraType = kThreeDoubles;
  }

  // While one of the two kinds of this class is held, m_base is empty and its
  // getters throw.
  bool getBool() const { return m_base.getBool(); }
  OdInt32 getInt32() const { return m_base.getInt32(); }
  double getDouble() const { return m_base.getDouble(); }
  const OdString& getString() const { return m_base.getString(); }
  const OdDbObjectId& getObjectId() const
  {
    if (m_extraType != kObjectId) throw OdError_InvalidVariantType();
    return m_id;
  }
  OdGePoint3d getPoint3d() const
  {
    if (m_extraType != kThreeDoubles) throw OdError_InvalidVariantType();
    return OdGePoint3d(m_xyz[0], m_xyz[1], m_xyz[2]);
  }
  OdGeVector3d getVector3d() const
  {
    if (m_extraType != kThreeDoubles) throw OdError_InvalidVariantType();
    return OdGeVector3d(m_xyz[0], m_xyz[1], m_xyz[2]);
  }

 private:
  OdVariant& base()
  {
    m_extraType = 0;
    m_id = OdDbObjectId();
    return m_base;
  }

  OdVariant m_base;
  int m_extraType = 0;  // 0, kObjectId or kThreeDoubles
  OdDbObjectId m_id;
  double m_xyz[3] = {0.0, 0.0, 0.0};
};

#endif  // OD_ODDBDATACELLVALUE_H
