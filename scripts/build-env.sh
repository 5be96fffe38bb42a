# Sourced by run.sh and test.sh: the compiler cache's settings for this tree. Paths are cached
# relative to the tree, so that clones in other folders share the cache.
export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
# Debug information names the build folder; leaving it out of the hash lets clones in other
# folders share the cache (only the recorded folder of a cached object then differs).
export CCACHE_NOHASHDIR=1
