// Entries of a drawing's variable dictionary: fetching, writing only what
// changed, and the text form of every kind of value they hold.
#ifndef OD_DBDICTIONARYVARENTRIES_H
#define OD_DBDICTIONARYVARENTRIES_H

#include <functional>

#include "OdCmColor.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryVar.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdGePoint2d;

// The entry `name` of the variable dictionary ("AcDbVariableDictionary" of
// the named objects dictionary). pVars is the caller's hold on the variable
// dictionary, null when it has none. With create 0 the entry is opened for
// read and null answers a missing one (or a missing dictionary). With create
// 1 a missing entry is made (and the dictionary, handed back in pVars) and
// the entry is answered open for write. OdError_NotThatKindOfClass for an
// entry, or a variable dictionary, of another class; OdError
// eNotInitializedYet when a class to create is not registered.
OdDbDictionaryVarPtr oddbGetDictionaryVar(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars,
                                          const OdString& name, int create);

// Store `value` under `name` unless it equals what the entry says (without an
// entry: what `def` says). Texts compare exactly, integers and flags by value,
// reals with == (a NaN never equals), points within the default tolerance. An
// entry is made only for a value that differs; none is ever removed. Reals of
// magnitude 1e100 or more throw OdError_InvalidSysvarValue.
void oddbWriteDictionaryVarString(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                  const OdString& value, const OdString& def);
void oddbWriteDictionaryVarBool(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                bool value, bool def);
void oddbWriteDictionaryVarInt(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                               OdInt32 value, OdInt32 def);
void oddbWriteDictionaryVarPoint2d(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                   const OdGePoint2d& value, const OdGePoint2d& def);
void oddbWriteDictionaryVarDouble(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const OdString& name,
                                  double value, double def);

// Styles by the name under which their style dictionary ("ACAD_TABLESTYLE",
// "ACAD_MLEADERSTYLE", "ACAD_DETAILVIEWSTYLE", "ACAD_SECTIONVIEWSTYLE")
// keeps them; both directions create an absent style dictionary. Encoding
// gives empty text for an id the dictionary does not hold. Decoding empty
// text gives the "Standard" entry (detail and section view styles:
// "Metric50" when MEASUREMENT is 1, else "Imperial24"), or the null id when
// that is missing; a name the dictionary lacks throws OdError eInvalidInput.
OdString oddbEncodeTableStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id);
OdString oddbEncodeMLeaderStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id);
OdString oddbEncodeDetailViewStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id);
OdString oddbEncodeSectionViewStyleVar(OdDbDatabase* pDb, const OdDbObjectId& id);
OdDbObjectId oddbDecodeTableStyleVar(OdDbDatabase* pDb, const OdString& text);
OdDbObjectId oddbDecodeMLeaderStyleVar(OdDbDatabase* pDb, const OdString& text);
OdDbObjectId oddbDecodeDetailViewStyleVar(OdDbDatabase* pDb, const OdString& text);
OdDbObjectId oddbDecodeSectionViewStyleVar(OdDbDatabase* pDb, const OdString& text);

// Layers by name: the null id is "."; an id that opens as no record gives
// empty text. Decoding "." and empty text give the null id; a name the layer
// table lacks throws OdError eInvalidInput.
OdString oddbEncodeLayerVar(OdDbDatabase* pDb, const OdDbObjectId& id);
OdDbObjectId oddbDecodeLayerVar(OdDbDatabase* pDb, const OdString& text);

// Colours: "BYLAYER", "BYBLOCK", "RGB:r,g,b", the index in decimal (also for
// the foreground colour), "NONE"; other methods give empty text. Decoding
// drops surrounding double quotes and ignores letter case: "." none, BYLAYER,
// BYBLOCK, "RGB:r,g,b" or "r,g,b" (each 0-255), RED to WHITE (1-7), else the
// text before the first ',' as an index 0-256 (0 by block, 256 by layer).
// Anything else, empty text included, throws OdError eInvalidInput.
OdString oddbEncodeColorVar(const OdCmColor& color);
OdCmColor oddbDecodeColorVar(const OdString& text);

// Transparency words (method in bits 24-31, alpha in bits 0-7) as a
// percentage: "ByLayer" (any word up to 0x00FFFFFF), "ByBlock", "." (method
// 3), or 100 minus the alpha's percentage rounded half up; other methods give
// empty text. Decoding ignores surrounding blanks and letter case; empty text
// throws OdError eInvalidInput, anything but digits or a number above 90
// OdError eOutOfRange.
OdString oddbEncodeTransparencyVar(OdUInt32 transparency);
OdUInt32 oddbDecodeTransparencyVar(const OdString& text);

// The packed word in decimal; decoding reads a leading decimal number (0 when
// there is none, the nearest end of the 32-bit range beyond it).
OdString oddbEncodeInt32Var(OdInt32 value);
OdInt32 oddbDecodeInt32Var(const OdString& text);

// Applies one header value read from a file. An OdError from `apply` (a
// value its decoder or setter refuses) does not end the read: it is reported
// as OdDbDatabase::reportBadDictionaryVar reports a variable without entry
// (an audit error during a recover pass, else a warning to the host), and
// the header keeps the value it had. Answers whether the value was applied.
bool oddbApplyHeaderVarFromFile(OdDbDatabase* pDb, const OdString& name, const std::function<void()>& apply);

#endif  // OD_DBDICTIONARYVARENTRIES_H
