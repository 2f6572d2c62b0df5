// Attaching the drawing database's implementations of the generic layer,
// visual style, block, draw-order, long-transaction and material interfaces
// to their classes.
#ifndef OD_DBBASEPEATTACHMENT_H
#define OD_DBBASEPEATTACHMENT_H

// The database module's start attaches one static instance of each
// implementation, its stop removes them again in the same order. Layouts,
// block references and hatches get theirs when their classes exist.
void oddbAttachBaseProtocolExtensions();
void oddbDetachBaseProtocolExtensions();

#endif  // OD_DBBASEPEATTACHMENT_H
