#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"ebk: inspect, check, extract, pack and render photo albums"};
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);
  return 0;
}
