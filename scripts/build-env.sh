# Sourced by run.sh and test.sh: the compiler cache's settings for this tree. Paths are cached
# relative to the tree, so that clones in other folders share the cache, and precompiled headers
# are cacheable.
export CCACHE_BASEDIR="$PWD"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
