// Abstract block allocator shared by several threads.
#ifndef OD_IALLOCATOR_H
#define OD_IALLOCATOR_H

// Any thread may allocate and any thread may release a block, whichever allocated it.
class IAllocator
{
public:
  // Returns a block of at least nBytes bytes, aligned to 8 bytes. A request of 0
  // bytes is served as one of 8. Throws OdError eOutOfMemory (code 9) when the heap
  // cannot supply the memory and eInvalidInput for a negative size; never returns
  // null.
  virtual void* alloc(int nBytes) = 0;
  // Gives a block of this allocator back; null does nothing.
  virtual void release(void* pBlock) = 0;
  virtual ~IAllocator() {}
};

#endif  // OD_IALLOCATOR_H
