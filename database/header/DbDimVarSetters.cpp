// The setters of the dimension variables.
#include "DbDimVarList.h"
#include "DbDimVarSetterTable.h"
#include "OdDimensionInfo.h"

namespace
{
// The dimension fields are protected members of the record; this names them.
struct DimFields : OdDimensionInfo
{
#define CX_DIM_FIELD(NAME, field, Field, Type) using OdDimensionInfo::m_##field;
  CX_DIMENSION_VARIABLES(CX_DIM_FIELD)
#undef CX_DIM_FIELD
};

template <class T>
T& dimField(OdDbDatabase* pDb, T OdDimensionInfo::*pField)
{
  OdDimensionInfo& info = *pDb->impl();
  return info.*pField;
}

}  // namespace

using namespace OdDbDimSetter;

// Each setter upper-cases its lower-case name once, on its first call, for
// the name the reactors hear.
#define CX_DEFINE_DIM_SETTER(NAME, field, Kind, Param, CODE, CHECK)                              \
  void OdDbDatabase::set##NAME(Param value)                                                      \
  {                                                                                              \
    static const OdString kName = OdString(L## #field).makeUpper();                              \
    static const OdDbHeaderSetter::Variable kVariable =                                          \
        ODDB_HEADER_SETTER_VARIABLE_NAMED(L## #field, NAME, CODE, kName);                        \
    OdDbHeaderSetter::setDimension<Kind>(this, kVariable, dimField(this, &DimFields::m_##field), \
                                         value, CHECK);                                          \
  }
CX_DIM_SETTERS(CX_DEFINE_DIM_SETTER)
#undef CX_DEFINE_DIM_SETTER
