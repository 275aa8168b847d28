// A mixer that plays nothing and records every call, for the audio's rules.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace recording_mixer {

// Calls in order, as "play 3 audio/wolf2.wav -1", "fade 0 500", "position 3 90 40" ...
extern std::vector<std::string> calls;
// Channels the mixer reports as playing; tests set them.
extern bool channel_busy[8];
extern bool music_is_playing;
// Opening fails while set; these paths fail to load.
extern bool open_fails;
extern std::set<std::string> missing_files;
// Each sound decoded, in order, with the volume it was given: "audio/wolf.wav volume 64".
extern std::vector<std::string> decoded;

// Puts the recording mixer in place with everything cleared; uninstall puts SDL_mixer back.
void install();
void uninstall();
// The calls whose text starts with the prefix.
std::vector<std::string> calls_starting(const std::string& prefix);

}  // namespace recording_mixer
