#pragma once

#include <memory>
#include <optional>

#include "platform/render/texture.h"

namespace cc::video {

// Reads the pictures of a video file in order.
class Decoder {
 public:
  // Null when the file holds no video that can be decoded.
  static std::unique_ptr<Decoder> open(const std::filesystem::path& file);
  ~Decoder();

  // Decodes the next picture and answers the time at which it gives way; nothing at the end, or at damage.
  std::optional<double> next();
  // The picture decoded last.
  void copyTo(Bitmap& bitmap);

 private:
  struct Libav;

  Decoder();
  bool feed();

  std::unique_ptr<Libav> av_;
};

}  // namespace cc::video
