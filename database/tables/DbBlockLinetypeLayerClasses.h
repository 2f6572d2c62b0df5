// Start and stop of the run-time classes of block, linetype and layer extensions.
#ifndef OD_DBBLOCKLINETYPELAYERCLASSES_H
#define OD_DBBLOCKLINETYPELAYERCLASSES_H

// Registers the class of the DGN line-style extension of linetype records;
// the stop removes it.
void oddbRegisterBlockLinetypeLayerClasses();
void oddbUnregisterBlockLinetypeLayerClasses();

#endif  // OD_DBBLOCKLINETYPELAYERCLASSES_H
