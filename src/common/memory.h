#pragma once
// How the process's allocator treats large blocks.

namespace tarvels::memory {

// Keeps freed blocks of up to tens of megabytes for reuse instead of handing
// each back to the system as it is freed. A large answer (megabytes of JSON
// text, made and dropped on every call) otherwise costs a page fault per
// page each time, which on this kind of machine took longer than making the
// text. Call once, before any thread starts.
void keep_large_blocks();

}  // namespace tarvels::memory
