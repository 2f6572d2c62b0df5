// OdSysVarValidator: the value checks the setters of header and dimension variables share.
#ifndef OD_ODSYSVARVALIDATOR_H
#define OD_ODSYSVARVALIDATOR_H

#include "OdDbObjectId.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdString.h"

class OdDbDatabase;

// The stores an id check looks into: symbol tables and dictionaries of the
// named objects dictionary.
enum OdDbHeaderCheckStore
{
  kLayerTable,
  kLinetypeTable,
  kTextStyleTable,
  kDimStyleTable,
  kUcsTable,
  kMLineStyleDictionary,
  kPlotStyleNameDictionary,
  kTableStyleDictionary,
  kMLeaderStyleDictionary,
  kMaterialDictionary,
  kDetailViewStyleDictionary,
  kSectionViewStyleDictionary,
  kVisualStyleDictionary
};

// The id of the store in the database; with create, a missing dictionary is
// made. Null when the database has no such store.
OdDbObjectId oddbHeaderCheckStoreId(OdDbDatabase* pDb, OdDbHeaderCheckStore store, bool create);

// Whether the value is one of the 24 standard lineweights (0 to 211
// hundredths of a millimetre) or, unless standardOnly, -1 by layer, -2 by
// block or -3 by default.
bool oddbIsValidLineWeight(OdInt32 value, bool standardOnly);

// The id checks (every one refuses with OdError_InvalidSysvarValue naming the
// variable, without limits). A table or dictionary that cannot be opened
// throws the open's OdError_WithId, one of another class
// OdError_NotThatKindOfClass.
// A record of the table tableId; a null tableId (no such table) takes none.
void oddbValidateTableRecord(const wchar_t* name, const OdDbObjectId& tableId, const OdDbObjectId& id);
// An entry (by its object id) of the dictionary dictionaryId.
void oddbValidateDictionaryEntry(const wchar_t* name, const OdDbObjectId& dictionaryId,
                                 const OdDbObjectId& id);
// The null id, or a record of the UCS table of pDb (of the id's own database
// when pDb is null).
void oddbValidateUcsRecord(const wchar_t* name, OdDbDatabase* pDb, const OdDbObjectId& id);

// The record a setter builds on its stack to check one value: the variable's
// name as its setter spells it, the database being changed (may be null) and
// the candidate value. Each check passes or throws OdError_InvalidSysvarValue
// naming the variable; nothing is changed either way.
template <class T>
class OdSysVarValidator
{
 public:
  OdSysVarValidator(const wchar_t* name, OdDbDatabase* pDb, const T& value)
      : m_name(name), m_pDb(pDb), m_value(value)
  {
  }

  // lower <= value <= upper, both ends allowed, compared in the value's own
  // type; the error carries both limits as 32-bit integers.
  void validateRange(T lower, T upper) const
  {
    if (m_value < lower || m_value > upper)
      throw odMakeInvalidSysvarValueError(OdString(m_name), OdInt32(lower), OdInt32(upper));
  }
  // The same for doubles with the limits as reals. A NaN or an infinity lies
  // outside every range.
  void validateRealRange(double lower, double upper) const
  {
    const double value = m_value;
    if (!(value >= lower && value <= upper))
      throw odMakeInvalidSysvarValueError(OdString(m_name), lower, upper);
  }
  // A lineweight (see oddbIsValidLineWeight).
  void validateLineWeight(bool standardOnly = false) const
  {
    if (!oddbIsValidLineWeight(OdInt32(m_value), standardOnly)) throw odMakeInvalidSysvarValueError(OdString(m_name));
  }
  // The null id, or a record of the database's UCS table.
  void validateUcsRecord() const { oddbValidateUcsRecord(m_name, m_pDb, m_value); }
  // A record of the table tableId; with nullAllowed the null id passes
  // without anything being opened.
  void validateTableRecord(const OdDbObjectId& tableId, bool nullAllowed = false) const
  {
    if (nullAllowed && m_value.isNull()) return;
    oddbValidateTableRecord(m_name, tableId, m_value);
  }
  // An entry of the dictionary dictionaryId; with nullAllowed the null id
  // passes without anything being opened.
  void validateDictionaryEntry(const OdDbObjectId& dictionaryId, bool nullAllowed = false) const
  {
    if (nullAllowed && m_value.isNull()) return;
    oddbValidateDictionaryEntry(m_name, dictionaryId, m_value);
  }

  const wchar_t* name() const { return m_name; }
  OdDbDatabase* database() const { return m_pDb; }
  const T& value() const { return m_value; }

 private:
  const wchar_t* m_name;
  OdDbDatabase* m_pDb;
  T m_value;
};

#endif  // OD_ODSYSVARVALIDATOR_H
