// The input as each of the three save files in a fresh persistent data folder.
#include "SaveFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Scratch scratch("fuzz-save");
  fuzz::QuietLog();
  const std::filesystem::path& dir = scratch.Fresh();
  for (const char* name : {"ktw.json", "sts.json", "tutor.json"})
    fuzz::Check(engine::WriteFileAtomic(dir / name, fuzz::Text(data, size)));
  Zelmo::Serialization::PersistentSerializer serializer{dir};
  fuzz::LoadEverySave(serializer);
  // Read once more: a clean save is never set aside.
  std::set<std::string> before = fuzz::Listing(dir);
  fuzz::LoadEverySave(serializer);
  fuzz::Check(fuzz::Listing(dir) == before);
  return 0;
}
