// Name helpers for saving symbol table records to older file versions.
#ifndef OD_ODDBSYMBOLTABLERECORDNAMES_H
#define OD_ODDBSYMBOLTABLERECORDNAMES_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;

// The name as the oldest name rules take it: a leading '*' stays; a space,
// "(", ")", "+", "[", "]", "&", "." and every character the code page cannot
// represent become "_"; then everything is upper case.
void oddbConvertToOldSymbolName(OdString& name, int codePage);

// Runs OdDbSymbolTableRecordImpl::collectLongXrefNames over every record of
// every symbol table of the database (a save to AC1014 or older does so before
// the records are converted); the xref blocks marked are appended.
void oddbCollectLongXrefNames(OdDbDatabase* pDb, OdDbObjectIdArray& xrefBlocks);

// Clears the long-name marks that OdDbSymbolTableRecordImpl::collectLongXrefNames
// set on these xref blocks; the save calls it when it is done.
void oddbClearLongXrefNameMarks(const OdDbObjectIdArray& xrefBlocks);

#endif  // OD_ODDBSYMBOLTABLERECORDNAMES_H
