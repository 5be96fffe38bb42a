// Where OpenGL is only a software rasteriser, movies are drawn by the software path.
#include <gtest/gtest.h>

#include <QString>

#include "players/FlashRendering.h"

namespace {

// The word LLVM alone decides nothing: it stands in the llvmpipe name and also in that of the
// Radeon hardware driver. The telling word may come anywhere, as swrast does at the end of "Mesa
// X11 swrast".
TEST(FlashRenderingTest, SoftwareRasterisersAreToldFromHardwareDrivers) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"lavapipe", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    EXPECT_EQ(players::IsSoftwareRasteriser(QString::fromLatin1(c.renderer)), c.software);
  }
}

}  // namespace
