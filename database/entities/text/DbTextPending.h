// Stand-ins of the single-line text for services of subsystems not built yet: field evaluation and style change counters.
#ifndef OD_DBTEXTPENDING_H
#define OD_DBTEXTPENDING_H

#include "OdString.h"

class OdDbText;
class OdDbTextStyleTableRecord;
class OdGiCommonDraw;
class OdRxObject;

// The evaluated text of a field object (with compositeOnly, only of a
// composite text field). Waits for the evaluation of fields; until then no
// field gives a text and false is answered.
bool oddbTextFieldEvaluatedText(const OdRxObject* pField, bool compositeOnly, OdString& text);
// The text a drawing shows for the field stored under "TEXT" (shown) and the
// field's text with its parts marked (marked); pDraw may be null. Waits for
// the evaluation of fields; until then false.
bool oddbTextFieldDisplayText(const OdDbText* pText, const OdGiCommonDraw* pDraw, OdString& shown,
                              OdString& marked);
// The change counter of a text style record. Waits for the records to count
// their changes; until then 0, the stamp of a new text, so nothing refreshes.
OdInt32 oddbTextStyleChangeCounter(const OdDbTextStyleTableRecord* pRecord);

#endif  // OD_DBTEXTPENDING_H
