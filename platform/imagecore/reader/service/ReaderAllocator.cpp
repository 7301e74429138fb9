// The reader's allocator's settings, read by it as it starts: a reader reads
// one file and ends, so what it frees goes back to the system at once rather
// than kept for a reuse that rarely comes, and the open's largest moment
// holds no freed memory. One arena for every thread: a thread started near
// the memory limit (the decoders' pool starts at the read) takes the arena
// made at start-up, as a new arena that cannot be made ends the reader.
extern "C" {
extern const char* const malloc_conf;
const char* const malloc_conf = "narenas:1,dirty_decay_ms:0,muzzy_decay_ms:0";
}
