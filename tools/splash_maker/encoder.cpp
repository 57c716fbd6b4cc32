/*
 * Encodes a series of bitmaps as H.264 in an MP4 file through the FFmpeg libraries. writeVideo
 * takes one Encoder through open, add for each frame and finish. Each bitmap is converted from
 * RGBA to the encoder's colour format, and finished packets go straight to the file. Failures
 * caught by check surface as FatalError, and the destructor releases whatever had been made.
 */
#include "encoder.h"

#include "platform/base/error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace cc::splash {
namespace {

void check(int result, std::string_view step) {
  if (result < 0) throw FatalError(fmt::format("cannot {}", step));
}

class Encoder {
 public:
  // Also runs when open throws halfway, which works because these calls accept null. The output is
  // closed before the context that holds its pointer, and the stream is freed along with that
  // context.
  ~Encoder() {
    sws_freeContext(converter_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    if (file_) avio_closep(&file_->pb);
    avformat_free_context(file_);
  }

  void open(const std::filesystem::path& file, ivec2 size) {
    // The codec comes first because the stream copies its time base and parameters.
    openCodec(size);
    check(avformat_alloc_output_context2(&file_, nullptr, "mp4", nullptr), "make an MP4 file");
    stream_ = avformat_new_stream(file_, nullptr);
    stream_->time_base = codec_->time_base;
    check(avcodec_parameters_from_context(stream_->codecpar, codec_), "describe the stream");
    check(avio_open(&file_->pb, file.c_str(), AVIO_FLAG_WRITE), "write " + file.string());
    check(avformat_write_header(file_, nullptr), "write the header");
  }

  void add(const Bitmap& picture, int index) {
    // The encoder may still hold the last picture's buffer. This swaps in a new one if so, as
    // overwriting it would alter a frame not yet encoded.
    check(av_frame_make_writable(frame_), "reuse the frame");
    const uint8_t* const planes[4] = {picture.pixels.data()};
    const int strides[4] = {picture.size.x * 4};
    sws_scale(converter_, planes, strides, 0, picture.size.y, frame_->data, frame_->linesize);
    // Counted in frames: index 45 is shown at 1.5 seconds.
    frame_->pts = index;
    send(frame_);
  }

  void finish() {
    // A null frame makes the encoder release the pictures it has held back, which must be written
    // before the trailer.
    send(nullptr);
    check(av_write_trailer(file_), "finish the file");
  }

 private:
  void openCodec(ivec2 size) {
    const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
    check(h264 ? 0 : -1, "find an H.264 encoder");
    codec_ = avcodec_alloc_context3(h264);
    frame_->width = codec_->width = size.x;
    frame_->height = codec_->height = size.y;
    // This format halves the colour resolution both ways, so width and height should be even.
    frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    codec_->time_base = {1, kFramesPerSecond};
    // MP4 keeps the codec's headers in the file header, so the flag has to be set before the codec
    // is opened.
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec_->priv_data, "crf", "20", 0);
    // The encoder's threads each take a share of the picture, so their number would change the files.
    codec_->thread_count = 1;
    check(avcodec_open2(codec_, h264, nullptr), "start the encoder");
    check(av_frame_get_buffer(frame_, 0), "make a frame");
    converter_ = sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                nullptr, nullptr, nullptr);
  }

  // One frame may yield no packet or several.
  void send(const AVFrame* frame) {
    check(avcodec_send_frame(codec_, frame), "encode a frame");
    while (avcodec_receive_packet(codec_, packet_) == 0) {
      packet_->duration = 1;
      // Writing the header can change the stream's time base. At 1/15360, for example, one frame
      // becomes 512 ticks.
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      check(av_interleaved_write_frame(file_, packet_), "write a frame");
    }
  }

  AVFormatContext* file_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  SwsContext* converter_ = nullptr;
  AVFrame* frame_ = av_frame_alloc();
  AVPacket* packet_ = av_packet_alloc();
};

}  // namespace

void writeVideo(const std::filesystem::path& file, ivec2 size, float seconds,
                const std::function<Bitmap(float)>& pictureAt) {
  av_log_set_level(AV_LOG_ERROR);
  Encoder encoder;
  encoder.open(file, size);
  // Two seconds give frames 0 to 59, so the last picture is taken at about 1.97 seconds.
  for (int index = 0; index < seconds * kFramesPerSecond; ++index) {
    encoder.add(pictureAt(float(index) / kFramesPerSecond), index);
  }
  encoder.finish();
}

}  // namespace cc::splash
