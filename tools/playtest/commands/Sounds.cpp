/*
 * Exports the sounds of the game's audio manager to a folder, one file per sound, named after it.
 */
#include <filesystem>
#include <fstream>

#include "game/core/AudioManager.h"
#include "game/core/SceneReferences.h"
#include "playtest/Registry.h"
#include "playtest/SoundList.h"

namespace sl {
namespace {

/// Writes each sound as raw 32-bit floats, one channel at 44,100 Hz: `sox -r 44100 -c 1 NAME.f32 NAME.wav`.
const Command kSounds{"sounds", "FOLDER", [](Playtest&, Arguments& args, Json&) {
                          const std::filesystem::path folder = args.Rest();
                          // An existing folder is fine, and its files of the same names are
                          // overwritten.
                          std::filesystem::create_directories(folder);
                          for (const SoundPtr& sound : Refs().audioManager->EverySound()) {
                              const std::vector<float> samples = SamplesOf(*sound);
                              std::ofstream file(folder / (sound->name + ".f32"), std::ios::binary);
                              // The length is in bytes: 44,100 samples make 176,400.
                              file.write(reinterpret_cast<const char*>(samples.data()),
                                         std::streamsize(samples.size() * sizeof(float)));
                              // Flushing forces buffered data out, so a failed write shows here; a
                              // file that could not be opened fails the same test.
                              if (!file.flush()) FailCommand("cannot write to " + folder.string());
                          }
                      }};

}  // namespace
}  // namespace sl
