// The input as a downloaded promotion document, converted as the download does, and its images'
// names turned into the cache's file names.
#include "FuzzSupport.h"
#include "services/KuvServerSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  using Kuv::ImageDownloader;
  auto document = Kuv::JsonDownloader<Kuv::KuvServerModel>::Parse(fuzz::Text(data, size));
  if (!document) return 0;
  fuzz::CheckRoundTrip(*document);
  const std::filesystem::path dataDir = "/data";
  for (const Kuv::KuvPromoPlatformModel& platform : document->promos)
    for (const Kuv::KuvPromoModel& promo : platform.items)
      for (const Kuv::KuvPromoImageModel* image : {&promo.icon, &promo.thumb}) {
        // A name from the document never reaches outside the cache folder.
        std::filesystem::path cached = ImageDownloader::CachePath(dataDir, image->id);
        fuzz::Check(cached.parent_path() == dataDir / "promo-cache");
      }
  return 0;
}
