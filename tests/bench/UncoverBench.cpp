#include "bench/Stretch.h"
#include "bench/Targets.h"
#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

/// The most that the peak memory may rise, as a share of the pixels of the pictures shown.
constexpr double kMostPixelsShare = 1.5;

/// A field of this process's status, such as VmHWM, in megabytes.
double MemoryMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// Starts the peak resident memory again from the present.
void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Every soldier sheet on screen at once, as in a battle.
DrawList SheetsOnScreen()
{
    const std::string folder = Folders::BuiltinBesideExecutable() + "/../served/client_files/job";
    DrawList list;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Result<std::string> file = Files::Read(entry.path().string());
        const Result<TexturePtr> sheet = file ? Texture::Decode(*file) : Failure{file.Error()};
        if (!sheet) {
            continue;
        }
        const Vec2 size = Screen::kReferenceSize;
        const auto corner = [&](float x, float y) {
            return Vertex{.position = Vec2(x * size.x, y * size.y),
                          .uv = {x, 1 - y},
                          .color = {255, 255, 255, 255}};
        };
        list.BeginShape();
        list.AddQuad({*sheet, Rect(0, 0, size.x, size.y)},
                     {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
    list.Finish();
    return list;
}

/// The first frame after a page covered the game, when every picture that it shows must be
/// decoded and sent again: how long it takes, and how far it raises the peak memory. Pictures that
/// decode in turn raise it by less than all their pixels together, and by far less than one each
/// at once would.
void Uncover(benchmark::State& state)
{
    // Whose decoding threads the game's are.
    const World world;
    GlBench gl;
    if (!gl.IsReady()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const DrawList list = SheetsOnScreen();
    double pixelsMb = 0;
    for (const DrawCall& call : list.Calls()) {
        pixelsMb += call.state.texture->Width() * call.state.texture->Height() * 4.0 / (1 << 20);
    }
    gl.Render(list);
    double mostExtraMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gl.FreeTextures();
        malloc_trim(0);
        const double before = MemoryMb("VmRSS");
        ResetPeakMemory();
        state.ResumeTiming();
        gl.Render(list);
        state.PauseTiming();
        mostExtraMb = std::max(mostExtraMb, MemoryMb("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(list.Calls().size());
    Targets::AtMost(state, "peak_extra_mb", mostExtraMb, pixelsMb * kMostPixelsShare);
    if (list.Calls().empty()) {
        state.SkipWithError("no picture was found");
    }
}
BENCHMARK(Uncover)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
