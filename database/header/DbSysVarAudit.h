// SysVarAuditItem: one variable carried through one audit check.
#ifndef OD_DBSYSVARAUDIT_H
#define OD_DBSYSVARAUDIT_H

#include <cstdarg>

#include "OdAuditInfo.h"
#include "OdDbObjectId.h"
#include "OdResult.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbObject;

// A message of the result-code table formatted with the arguments: the texts
// every audit report is made of.
OdString oddbAuditText(OdUInt32 code, ...);

// What a reference variable must name.
enum OdDbAuditReferenceKind
{
  kAuditRefLinetype,
  kAuditRefLayer,
  kAuditRefTextStyle,
  kAuditRefDimStyle,
  kAuditRefUcs,
  kAuditRefMlineStyle,
  kAuditRefTableStyle,
  kAuditRefMLeaderStyle,
  kAuditRefVisualStyle,
  kAuditRefMaterial,
  kAuditRefDetailViewStyle,
  kAuditRefSectionViewStyle
};

// Whether id names a record of the kind's table or dictionary of the
// database (the id's own database when pDb is null), and of the kind's
// class; every lookup error fails. validationText receives the text of what
// failed when it is not "Invalid" (text styles: shape file, not in table, or
// the error's own description).
bool oddbAuditReferenceIsValid(OdDbAuditReferenceKind kind, OdDbDatabase* pDb, const OdDbObjectId& id,
                               OdString& validationText);
// The id a fix stores for a failed reference of the kind (the ByLayer
// linetype, layer "0", the standard text, dimension or multiline style); null
// for the kinds whose fix is null.
OdDbObjectId oddbAuditReferenceReplacement(OdDbAuditReferenceKind kind, OdDbDatabase* pDb);

// The check record of one variable. The texts name the database header (or,
// with an owning object, that object) and the variable. Every rule does
// nothing when the value passes; a failed rule counts one error, reports it
// and, when the audit fixes errors, counts one fix and stores the default.
template <class T>
struct SysVarAuditItem
{
  const wchar_t* m_name;
  OdDbDatabase* m_pDb;
  T m_value;
  OdAuditInfo* m_pAuditInfo;
  OdString m_objectText;
  OdString m_valueText;
  T* m_pStorage;
  T m_default;

  SysVarAuditItem(OdDbDatabase* pDb, const wchar_t* name, T* pStorage, const T& defaultValue,
                  OdAuditInfo* pAuditInfo, const OdDbObject* pOwner = nullptr);

  void reportAndFix(const OdString& validationText, const OdString& defaultText)
  {
    m_pAuditInfo->errorsFound(1);
    m_pAuditInfo->printError(m_objectText, m_valueText, validationText, defaultText);
    if (m_pAuditInfo->fixErrors())
    {
      m_pAuditInfo->errorsFixed(1);
      *m_pStorage = m_default;
    }
  }

  // "Set to %g" or "Set to %d" of the default, as the value's type asks.
  OdString defaultText() const;

  // Real rules.
  void checkPositive() { checkGreater(0.0); }
  void checkGreater(double bound)
  {
    if (double(m_value) <= bound)
      reportAndFix(oddbAuditText(eMsgNotPositive), defaultText());
  }
  void checkNotLess(double bound)
  {
    if (double(m_value) < bound)
      reportAndFix(oddbAuditText(eMsgNotNonNegative), defaultText());
  }
  void checkRangeTol(double lo, double hi)
  {
    if (double(m_value) < lo - 1e-10 || double(m_value) > hi + 1e-10)
      reportAndFix(oddbAuditText(eMsgNotRealRange, lo, hi), defaultText());
  }
  // Reals and integers, compared in the value's own type.
  void checkRange(T lo, T hi);

  // Integer rules.
  void checkPointMode()
  {
    if ((OdUInt16(m_value) & 0xFF9F) > 4)
      reportAndFix(oddbAuditText(eMsgInvalid), defaultText());
  }
  void checkNonZero()
  {
    if (m_value == 0)
      reportAndFix(oddbAuditText(eMsgEqualToZero), defaultText());
  }
  void checkLineWeight(bool bStrict)
  {
    static const int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                   53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const int value = int(m_value);
    for (int weight : kWeights)
      if (value == weight)
        return;
    if (!bStrict && value >= -3 && value <= -1)
      return;
    reportAndFix(oddbAuditText(eMsgInvalid), defaultText());
  }
  // The method byte of a transparency word (its top byte) of 3 marks an
  // error value.
  void checkTransparency()
  {
    if ((OdUInt32(m_value) >> 24) == 3)
      reportAndFix(oddbAuditText(eMsgInvalid), oddbAuditText(eMsgSetToByLayer));
  }
};

// Reference rules, for records of object ids.
// bAllowNull: a null id passes. The UCS and dictionary-entry rules always
// pass a null id; the dimension and multiline style rules never do.
void oddbAuditCheckReference(SysVarAuditItem<OdDbObjectId>& item, OdDbAuditReferenceKind kind, bool bAllowNull);

#endif  // OD_DBSYSVARAUDIT_H
