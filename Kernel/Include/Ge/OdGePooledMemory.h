// Release of the memory kept by the geometry implementation pools.
#ifndef OD_GE_POOLEDMEMORY_H
#define OD_GE_POOLEDMEMORY_H

// Frees the unused nodes of every geometry implementation pool; objects in use are
// not affected. Takes no lock: call it only while no other thread uses geometry
// objects (module unload).
void odgeFreePooledMemory();

#endif  // OD_GE_POOLEDMEMORY_H
