// AddressSanitizer's defaults for the fuzz targets; ASAN_OPTIONS still
// overrides them.
//
// ASan records the stack of every malloc and free with the frame-pointer
// unwinder and keeps each distinct stack for the life of the process. Qt
// is built without frame pointers, so the frame above QArrayData::allocate,
// which every QString and QByteArray allocates through, is read from a
// register that holds data, often a heap address that the quarantine keeps
// fresh. That made-up frame made nearly every Qt allocation's stack a new
// one: the store grew by some 20 kB an input until the RSS limit ended the
// run, and adding to it took half the time. Two frames end every stack
// before the made-up one. The stack of a crash itself is still unwound in
// full; the allocation and free stacks in its report name only the
// allocator and its caller.
//
// For complete allocation and free stacks, replay the kept input with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0, which
// unwinds exactly and slowly, as one input can afford.
#include <sanitizer/asan_interface.h>

extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}
