// Names and helpers of the MText round-trip records that keep for older file versions what they cannot hold.
#ifndef OD_DBMTEXTROUNDTRIP_H
#define OD_DBMTEXTROUNDTRIP_H

#include "OdArray.h"
#include "OdString.h"

namespace mtext_round_trip
{
const wchar_t kAcadApp[] = L"ACAD";
// Xrecords of the extension dictionary.
const wchar_t kXrecord2013[] = L"ACAD_MTEXT_2013_RT";
const wchar_t kXrecord2008[] = L"ACAD_MTEXT_2008_RT";
const wchar_t kXrecordR2000[] = L"ACAD_MTEXT_RT";
const wchar_t kXrecordStrike[] = L"ACAD_MTEXT_STRIKE_RT";
// Block markers of the "ACAD" extended data.
const wchar_t kTextBordersBegin[] = L"ACAD_MTEXT_TEXT_BORDERS_BEGIN";
const wchar_t kTextBordersEnd[] = L"ACAD_MTEXT_TEXT_BORDERS_END";
const wchar_t kColumnInfoBegin[] = L"ACAD_MTEXT_COLUMN_INFO_BEGIN";
const wchar_t kColumnInfoEnd[] = L"ACAD_MTEXT_COLUMN_INFO_END";
const wchar_t kColumnsBegin[] = L"ACAD_MTEXT_COLUMNS_BEGIN";
const wchar_t kColumnsEnd[] = L"ACAD_MTEXT_COLUMNS_END";
const wchar_t kLineSpacingBegin[] = L"MTEXTBEGIN";
const wchar_t kLineSpacingEnd[] = L"MTEXTEND";
const wchar_t kBackgroundBegin[] = L"ACAD_MTEXT_BBRT";
const wchar_t kBackgroundEnd[] = L"ACAD_MTEXT_BERT";
const wchar_t kDefinedHeightBegin[] = L"ACAD_MTEXT_DEFINED_HEIGHT_BEGIN";
const wchar_t kDefinedHeightEnd[] = L"ACAD_MTEXT_DEFINED_HEIGHT_END";
}  // namespace mtext_round_trip

// Contents checksums: the sum of (position + 1) × character code, each
// product a 32-bit signed number; bytes count as signed 8-bit values.
double oddbMTextChecksum(const OdString& text);
double oddbMTextChecksum(const OdAnsiString& text);
// Equal within 1e-10.
bool oddbMTextChecksumsEqual(double a, double b);

// The contents cut for the xrecords: one piece below 250 characters, else
// pieces of whole codes of at least 250 characters and the rest.
OdArray<OdString> oddbMTextContentsPieces(const OdString& contents, int codePage);

// The contents without the strike-through codes "\\K" and "\\k"; an escaped
// backslash followed by K or k stays.
OdString oddbMTextWithoutStrikeThrough(const OdString& contents);

class OdDbDatabase;
class OdDbObjectId;
// Stand-in for the drawing's set of objects converted for a save (the header
// round trip of a save reads it); nothing is recorded until it exists.
void oddbMTextMarkConvertedForSave(OdDbDatabase* pDb, const OdDbObjectId& id);

#endif  // OD_DBMTEXTROUNDTRIP_H
