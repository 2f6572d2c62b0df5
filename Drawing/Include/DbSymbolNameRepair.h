// Symbol name character rules, the check against them and the repair of names breaking them.
#ifndef OD_DBSYMBOLNAMEREPAIR_H
#define OD_DBSYMBOLNAMEREPAIR_H

#include "OdResult.h"
#include "OdString.h"

class OdDbDatabase;

// A rule set is two tables of 32-bit code points. The range table holds pairs
// {first, last} of inclusive ranges allowed anywhere and ends with a pair whose
// first value is 0. The class table holds triples {position mask, first, last}
// allowed only at the positions of the mask (1 first, 2 middle, 4 last; with
// the bar allowed 9, 18 and 36) and ends with a triple whose mask is 0.
//
// The strict set: letters and digits up to FFFF, "$", "-" and "_", with a
// vertical bar inside the name when the bar is allowed.
extern const unsigned oddbSymbolNameRangesStrict[];
extern const unsigned oddbSymbolNameClassesStrict[];
// The extended set: nearly every printable character but those drawing names
// forbid; a space inside the name, and a vertical bar inside it when the bar is
// allowed.
extern const unsigned oddbSymbolNameRangesExtended[];
extern const unsigned oddbSymbolNameClassesExtended[];

// The index of the first character of the name that the tables refuse at its
// position, -1 when every examined character is allowed. A null or empty name
// gives 0; only the first 4096 characters are examined. bar: names of
// external-reference records, which may hold a vertical bar inside.
int oddbFindInvalidSymbolNameChar(const wchar_t* name, bool bar, const unsigned* rangeTable,
                                  const unsigned* classTable);

// eOk when the name keeps the strict rules, eInvalidInput when not. The
// database is not used.
[[nodiscard]] OdResult oddbValidateSymbolName(const OdString& name, OdDbDatabase* db, bool bar);
// The same with the extended rules.
[[nodiscard]] OdResult oddbValidateExtendedSymbolName(const OdString& name, OdDbDatabase* db,
                                                      bool bar);

// The name with every refused character replaced and white space trimmed from
// both ends after each replacement. With a database and prefix the name is put
// behind the generated prefix (message 495 of the database's host services,
// "$ZU_SYMUTILREPAIR_GENERATED" without them) and "(n)_", n counting the
// prefixed repairs of that database from 1. Where the tables refuse the
// replacement itself (a blank at an end excepted, which the trimming takes
// away), "_" goes in its place, so the repair ends and the result keeps the
// rules whenever "_" does; a name trimmed to nothing becomes the replacement
// or "_".
OdString oddbRepairSymbolNameChars(const OdString& name, OdDbDatabase* db, wchar_t replacement,
                                   bool prefix, bool bar, const unsigned* rangeTable,
                                   const unsigned* classTable);

// Repair for names of the older kind. A name that breaks the extended rules is
// upper-cased and repaired with the strict rules into result; a name of 32 or
// more characters is cut to 31 (into result when it needed no other repair).
// An empty result means the name may stay as it is. eInvalidInput for an empty
// name, eStringTooLong when the name has 32 or more characters, else eOk.
[[nodiscard]] OdResult oddbRepairSymbolName(OdString& result, const OdString& name,
                                            OdDbDatabase* db, bool bar, wchar_t replacement,
                                            bool prefix);
// Repair with the extended rules: result is the repaired name when the name
// breaks them, empty when it may stay as it is. eInvalidInput for an empty
// name, else eOk.
[[nodiscard]] OdResult oddbRepairExtendedSymbolName(OdString& result, const OdString& name,
                                                    OdDbDatabase* db, bool bar, wchar_t replacement,
                                                    bool prefix);

// The length limits of symbol names: with extended names 255 and 2041, and
// value is answered; without, 31 and 249, and 1 is answered.
int oddbSymbolNameLimits(int* first, int* second, int value, bool extendedNames);

// Forgets the prefixed repair counters of every database, so that counting
// starts again at 1 (the end of the database module calls it).
void oddbResetSymbolRepairCounters();

#endif  // OD_DBSYMBOLNAMEREPAIR_H
