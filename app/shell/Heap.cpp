#include "app/shell/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zavo {

void tuneHeap()
{
#ifdef __GLIBC__
    // At start the QML loader and the warm-up allocate without pause beside the UI thread: on one heap they would
    // mostly wait for its lock. A heap for every thread would keep what the other helper threads once needed.
    mallopt(M_ARENA_MAX, 3);
    // Left to itself, glibc raises its bounds as large blocks are freed, and then the top of the heap is no longer
    // given back: the pages that each visit's passing blocks touched stay resident. Fixed, the heap's top is given back
    // as before, and a block the size of a long grid's reply still comes from the heap, where it is quick to reuse.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

} // namespace zavo
