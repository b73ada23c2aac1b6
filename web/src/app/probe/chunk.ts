// Loaded by the probe through a dynamic import, so that it is a chunk of its own.
export const CHUNK_MARK = 'probe-chunk-loaded';
