/*
 * Has ffmpeg synthesize the wave into a temporary file and reads its bytes back before the folder
 * goes.
 */
#include "support/Tone.h"

#include "engine/data/Files.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>

std::string Tone::Mp3() const
{
    const std::string formula = fmt::format("aevalsrc={}*sin(2*PI*{}*t):d={}:s={}", kLevel, hertz,
                                            length.count(), sampleRate);
    // Kept for the whole process. The formula holds level, pitch, length and rate, so equal tones
    // share one entry.
    static std::map<std::string, std::string> encoded;
    if (!encoded.contains(formula)) {
        const TemporaryFolder folder;
        const std::string file = folder.Path() + "/tone.mp3";
        std::system(
            fmt::format("ffmpeg -nostdin -v error -f lavfi -i '{}' '{}'", formula, file).c_str());
        encoded[formula] = *Files::Read(file);
    }
    return encoded[formula];
}
