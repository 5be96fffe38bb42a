// ebk works through large media buffers one after another (a picture of a megabyte or more per
// page). By default the C library hands each freed buffer back to the kernel and the next one is
// faulted in again page by page, which cost extract and pack most of their time. The tool is a
// short batch run, so freed memory is kept for reuse instead.
#include <malloc.h>

namespace cli {
namespace {

struct KeepFreedMemory {
  KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest the C library allows
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
  }
};

const KeepFreedMemory keepFreedMemory;

}  // namespace
}  // namespace cli
