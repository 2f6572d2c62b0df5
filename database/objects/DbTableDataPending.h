// Stand-ins for what table data needs of fields before the field classes can give it.
#ifndef OD_DBTABLEDATAPENDING_H
#define OD_DBTABLEDATAPENDING_H

#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbField;
class OdValue;

// The field code of a field as asked with the option bits (4096: with the
// expression prefix). Fields hold no code yet: the answer is empty, so no
// content is taken for a formula.
OdString oddbTableFieldCode(const OdDbField* pField, OdUInt32 options);

// An unowned copy of a field, added to the database, with copies of its
// child fields. Fields carry no data of their own yet and cannot attach
// children to a copy: the copy is a plain clone of the field, without
// children. Null when the field cannot be cloned.
OdDbObjectId oddbCopyTableField(const OdDbField* pField, OdDbDatabase* pDb);

// The current value of a field. Fields hold no value yet: false, and the
// value is left alone.
bool oddbTableFieldValue(const OdDbField* pField, OdValue& value);

// Evaluates one field of the database. Fields cannot be evaluated yet:
// nothing happens.
void oddbTableEvaluateField(OdDbDatabase* pDb, const OdDbObjectId& fieldId);

// The text of MText contents without their format codes. There is no MText
// yet: the contents come back unchanged.
OdString oddbTablePlainText(const OdString& contents, OdDbDatabase* pDb);

// The texts and ids of the attribute definitions of a block that are not
// constant (bConstantToo: all of them), in the block's order. Blocks hold no
// attribute definitions yet: the list is empty.
void oddbTableBlockAttributeDefinitions(const OdDbObjectId& blockId, bool bConstantToo,
                                        OdArray<OdString>& texts, OdArray<OdDbObjectId>& ids);

// Gives a new field its code (with the code flags) and evaluation option.
// Fields hold no code yet: nothing is stored.
void oddbTableSetFieldCode(OdDbField* pField, const OdString& code, OdUInt32 codeFlags,
                           OdInt32 evaluationOption);

#endif  // OD_DBTABLEDATAPENDING_H
