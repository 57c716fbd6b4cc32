/*
 * Opens an MP4 file through FFmpeg's libraries and yields the pictures of its best video stream
 * one by one. `next` takes a frame from the codec and calls `feed` for another packet whenever the
 * codec has none ready. The frame stays in `Libav` until `copyTo` converts it to RGBA, so `copyTo`
 * belongs after a `next` that answered a time.
 */
#include "platform/video/decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace cc::video {
namespace {

constexpr double kFallbackFrameRate = 30;
constexpr size_t kOverrun = 64;  // the converter's vector code may write past the last pixel

}  // namespace

// Owns all the library objects. The free functions accept null, so a decoder that failed halfway
// through `open` can be destroyed like any other.
struct Decoder::Libav {
  AVFormatContext* file = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  int stream = -1;
  double frameSeconds = 0;
  int framesDecoded = 0;

  ~Libav() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    sws_freeContext(converter);
    avcodec_free_context(&codec);
    avformat_close_input(&file);
  }
};

Decoder::Decoder() : av_(std::make_unique<Libav>()) {}
// Defined here because the unique_ptr needs the complete `Libav` to delete it.
Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::open(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_QUIET);
  std::unique_ptr<Decoder> decoder(new Decoder);
  Libav& av = *decoder->av_;
  // Naming the format keeps a file from passing itself off as a playlist of other files or addresses.
  if (avformat_open_input(&av.file, file.c_str(), av_find_input_format("mp4"), nullptr) < 0) return nullptr;

  const AVCodec* codec = nullptr;
  av.stream = av_find_best_stream(av.file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (av.stream < 0) return nullptr;
  const AVStream& stream = *av.file->streams[av.stream];
  // At 25 frames a second each picture lasts 0.04 seconds.
  av.frameSeconds = 1 / (stream.avg_frame_rate.num > 0 ? av_q2d(stream.avg_frame_rate) : kFallbackFrameRate);
  av.codec = avcodec_alloc_context3(codec);
  if (avcodec_parameters_to_context(av.codec, stream.codecpar) < 0) return nullptr;
  if (avcodec_open2(av.codec, codec, nullptr) < 0) return nullptr;
  return decoder;
}

std::optional<double> Decoder::next() {
  while (true) {
    const int result = avcodec_receive_frame(av_->codec, av_->frame);
    // Times come from counting frames, not from timestamps: at 0.04 seconds each, the third
    // picture ends at 0.12.
    if (result == 0) return ++av_->framesDecoded * av_->frameSeconds;
    // EAGAIN means that the codec wants more input. Any other code, the end of the stream
    // included, finishes the video.
    if (result != AVERROR(EAGAIN) || !feed()) return std::nullopt;
  }
}

bool Decoder::feed() {
  // An empty packet asks for the pictures that the codec still holds back.
  if (av_read_frame(av_->file, av_->packet) < 0) return avcodec_send_packet(av_->codec, nullptr) == 0;
  // Packets of other streams, such as sound, are dropped but count as accepted, so that `next`
  // goes on reading.
  const bool accepted = av_->packet->stream_index != av_->stream || avcodec_send_packet(av_->codec, av_->packet) == 0;
  av_packet_unref(av_->packet);
  return accepted;
}

void Decoder::copyTo(Bitmap& bitmap) {
  const AVFrame& frame = *av_->frame;
  // The converter is reused for as long as the frame's size and format stay the same.
  av_->converter =
      sws_getCachedContext(av_->converter, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                           frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!av_->converter) return;
  const size_t bytes = size_t(frame.width) * frame.height * 4;
  bitmap.size = {frame.width, frame.height};
  // The reserve leaves spare room behind the pixels without making it part of the bitmap's size.
  bitmap.pixels.reserve(bytes + kOverrun);
  bitmap.pixels.resize(bytes);
  uint8_t* const planes[4] = {bitmap.pixels.data()};
  const int strides[4] = {frame.width * 4};
  sws_scale(av_->converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
}

}  // namespace cc::video
