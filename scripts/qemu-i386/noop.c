/* The 64-bit twin of fast-reserve.so: the preload path names both architectures' library folders
 * ($LIB), and 64-bit Wine processes find this empty library instead of a missing-file warning. */
int veneer_fast_reserve_noop;
