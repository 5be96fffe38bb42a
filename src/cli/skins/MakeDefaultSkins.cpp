// Writes the C++ source that holds the default skin pictures, drawn and compressed once when ebk
// is built: `make_default_skins OUT.cpp`.
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/skins/DrawDefaultSkin.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_default_skins OUT.cpp\n");
    return 2;
  }
  std::string text =
      "// Made by make_default_skins when ebk is built: the default skin pictures (JPEG).\n"
      "#include <cstdint>\n#include <span>\n\nnamespace cli {\nnamespace {\n\n";
  // The count must agree with the kSkin0 to kSkin5 names written below; DrawDefaultSkin throws for
  // an item past 5.
  for (int item = 0; item < 6; ++item) {
    text.append("const uint8_t kSkin").append(std::to_string(item)).append("[] = {");
    int column = 0;
    for (const uint8_t byte : cli::DrawDefaultSkin(item)) {
      // A line break goes before bytes 0, 20, 40 and so on, which keeps 20 numbers to a line.
      text += (column++ % 20 == 0) ? "\n   " : "";
      text.append(" ").append(std::to_string(byte)).append(",");
    }
    text += "\n};\n\n";
  }
  // A const at namespace scope has internal linkage by default; the extern declaration ahead of
  // the definition lets other sources link to the array.
  text +=
      "}  // namespace\n\nextern const std::span<const uint8_t> kDefaultSkinFiles[6];\n"
      "const std::span<const uint8_t> kDefaultSkinFiles[6] = {kSkin0, kSkin1, kSkin2, kSkin3, kSkin4, "
      "kSkin5};\n\n"
      "}  // namespace cli\n";
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  // Closing flushes the buffered text, so a failed last write shows in the test below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_default_skins: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
