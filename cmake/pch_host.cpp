// The one source of each object library that makes a precompiled header
// (cmake/precompiled_headers.cmake): the header itself is the point.
