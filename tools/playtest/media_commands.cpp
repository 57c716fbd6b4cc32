/*
 * Captures pictures and sound from the running game and measures its speed. The file commands
 * check that they can write before they start, and the benchmark takes the time of a step plus
 * that of drawing it as the cost of one frame.
 */
#include <sys/resource.h>

#include <fstream>

#include "platform/audio/mixer.h"
#include "platform/audio/wav.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

Renderer& renderer() { return engine().system<Renderer>(); }

std::string writableFile(Arguments& arguments) {
  std::string file = arguments.word();
  // Opening the file creates it or empties an old one, so earlier contents are lost even if the
  // command fails later.
  if (!std::ofstream(file)) throw Failure("cannot write " + file);
  return file;
}

void shot(Call call) {
  const std::string file = writableFile(call.arguments);
  renderer().capture().savePng(file);
}

void record(Call call) {
  constexpr int kChannels = 2;
  const std::string file = writableFile(call.arguments);
  const float seconds = call.arguments.seconds();
  Mixer& mixer = engine().system<Mixer>();
  // Both arguments have been read by now, so a bad one cannot leave a recording running.
  mixer.startRecording();
  call.driver.runFor(seconds);
  writeWav(file, mixer.stopRecording(), kChannels);
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double hundredths(double value) { return std::round(value * 100) / 100; }

long peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes, so 204800 becomes 200.
  return usage.ru_maxrss / 1024;
}

void bench(Call call) {
  const double end = call.driver.secondsRun() + call.arguments.seconds();
  // The first picture makes the context and fills it, which a game in a window has done long before.
  renderer().drawNow();
  // The loop below tests its end after a frame, so there is at least one entry even for 0 seconds,
  // and the divisions and back() hold.
  std::vector<double> frames;
  double simulation = 0;
  long drawCalls = 0;
  long triangles = 0;
  do {
    // The pilot's fingers cost the game nothing, so the time it takes to choose them is left out.
    call.driver.step();
    const double stepMs = call.driver.lastFrameMs();
    frames.push_back(stepMs + millisecondsOf([&] {
                       const auto stats = renderer().drawNow();
                       drawCalls += stats.drawCalls;
                       triangles += stats.triangles;
                     }));
    simulation += stepMs;
  } while (call.driver.secondsRun() < end && !engine().quitRequested());

  std::ranges::sort(frames);
  const long count = std::ssize(frames);
  call.answer["medianMs"] = hundredths(frames[count / 2]);
  // With 200 sorted frames the median is at index 100 and this one at 198; with a single frame,
  // both are at 0.
  call.answer["p99Ms"] = hundredths(frames[count * 99 / 100]);
  call.answer["longestMs"] = hundredths(frames.back());
  // A mean over the steps alone, whereas the three figures above include the drawing.
  call.answer["simulationMs"] = hundredths(simulation / double(count));
  // Whole-number division drops the fraction of the average for a frame.
  call.answer["drawCalls"] = drawCalls / count;
  call.answer["triangles"] = triangles / count;
  call.answer["peakRssMb"] = peakRssMb();
}

}  // namespace

Commands mediaCommands() { return {{"shot FILE.png", shot}, {"record FILE.wav S", record}, {"bench S", bench}}; }

}  // namespace cc::playtest
