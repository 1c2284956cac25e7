// Replays a fuzz target without libFuzzer: every file of the given folders, then a fixed
// number of inputs mutated from them with a fixed seed, so the run is repeatable.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  for (int k = 1; k < argc; ++k) {
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[k], ec)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[k])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (inputs.empty()) inputs.emplace_back();
  for (const std::string& s : inputs)
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::string s = inputs[rng() % inputs.size()];
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      switch (rng() % 4) {
        case 0:
          if (!s.empty()) s[rng() % s.size()] = static_cast<char>(rng());
          break;
        case 1: s.insert(s.empty() ? 0 : rng() % s.size(), 1, static_cast<char>(rng())); break;
        case 2:
          if (!s.empty()) s.erase(rng() % s.size(), 1 + rng() % 16);
          break;
        case 3:
          if (!s.empty()) s.resize(rng() % (s.size() + 1));
          break;
      }
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  std::printf("replayed %zu inputs and 3000 mutations\n", inputs.size());
  return 0;
}
