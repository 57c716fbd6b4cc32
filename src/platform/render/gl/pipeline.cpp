/*
 * Turns a draw list and an overlay into a finished window picture: the scene goes into the window
 * directly or through an intermediate target, then streaks and the overlay go on top. The window's
 * contents are built up in place, so the order of these steps decides what covers what.
 * Photographs use targets of their own, which are released after the last band.
 */
#include "platform/render/gl/pipeline.h"

namespace cc::gl {

RenderStats Pipeline::draw(const DrawList* scene, const Overlay& overlay, const Finish& finish) {
  device_.stats = {};
  device_.uploads.collect();
  window_.resize(finish.windowSize);
  if (finish.smoothing != Smoothing::Multisampling) multisampled_.release();
  if (scene) {
    drawScene(*scene, finish);
    // The scene is filled in while the overlay is laid out.
    glFlush();
    if (finish.motionBlur > 0) screenPass_.streak(window_, finish.motionBlur);
  } else {
    clear(window_, {0, 0, 0, 1});
  }
  overlayPass_.draw(overlay, window_);
  return device_.stats;
}

void Pipeline::drawScene(const DrawList& scene, const Finish& finish) {
  if (finish.smoothing == Smoothing::None && finish.sceneSize == finish.windowSize) {
    scenePass_.draw(scene, window_);
    return;
  }
  scene_.resize(finish.sceneSize);
  if (finish.smoothing == Smoothing::Multisampling) {
    scenePass_.draw(scene, multisampled_.resize(finish.sceneSize));
    multisampled_.copyTo(scene_);
  } else {
    scenePass_.draw(scene, scene_);
  }
  if (finish.smoothing == Smoothing::Edges) {
    screenPass_.smoothEdges(scene_, window_);
  } else {
    screenPass_.stretch(scene_, window_);
  }
}

void Pipeline::rehearseBlur(const Finish& finish) { screenPass_.blur(window_.resize(finish.windowSize), 1); }

void Pipeline::wait() { glFinish(); }

std::optional<Bitmap> Pipeline::photograph(const DrawList& scene, ivec2 size, int band, int bands) {
  // Drawing large and shrinking smooths the edges with the shader variants that are compiled already.
  const ivec2 large = size * 2;
  // Both edges come from the full height, so neighbouring bands meet exactly even when it does not
  // divide evenly: 100 rows in 3 bands give 0-33, 33-66 and 66-100.
  const int bottom = large.y * band / bands, top = large.y * (band + 1) / bands;
  scenePass_.draw(scene, photoLarge_.resize(large), PixelRect{{0, bottom}, {large.x, top - bottom}});
  // Earlier bands stay in photoLarge_ only while `size` is the same from call to call, as another
  // size makes resize() start afresh.
  if (band + 1 < bands) return std::nullopt;
  photoLarge_.copyTo(photoSmall_.resize(size));
  Bitmap picture = photoSmall_.read();
  photoLarge_.release();
  photoSmall_.release();
  return picture;
}

}  // namespace cc::gl
