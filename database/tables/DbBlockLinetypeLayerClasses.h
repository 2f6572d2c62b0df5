// Start and stop of the run-time classes of block, linetype and layer extensions.
#ifndef OD_DBBLOCKLINETYPELAYERCLASSES_H
#define OD_DBBLOCKLINETYPELAYERCLASSES_H

// Registers the DGN line-style extension class and attaches the annotative
// block extension to the block table record class; the stop undoes both.
void oddbRegisterBlockLinetypeLayerClasses();
void oddbUnregisterBlockLinetypeLayerClasses();

#endif  // OD_DBBLOCKLINETYPELAYERCLASSES_H
