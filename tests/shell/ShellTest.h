#pragma once

#include "engine/data/Text.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "shell/RegisterShell.h"
#include "support/SceneTest.h"

namespace Lumbra {

using Orvell::FileManager::FileManager;
using Texts = std::vector<std::string>;

/// The shell's real scenes, against a server that has nothing new to download.
class ShellTest : public SceneTest {
protected:
    ShellTest()
    {
        RegisterShell();
        http.On("init").Reply(R"({"ticket":"t"})");
        http.On("uuid").Reply(R"({"uuid":"device-uuid","ttid":"device-ttid"})");
        AnswerLogin(R"({"resources":[],"nohistorylist":{"/buy":31}})");
    }

    void AnswerLogin(const JsonValue& answer)
    {
        http.On("login/register")
            .Reply(answer)
            .Header("Set-Cookie", "PHPSESSID=abc; path=/\nother=1");
    }

    /// Loads a scene and runs its start hooks.
    void Open(ESceneNames scene)
    {
        LoadScene(scene);
        Step(2);
    }

    /// Runs until that scene has been loaded and started.
    [[nodiscard]] bool Reaches(std::string_view scene)
    {
        const bool reached = RunUntil([&] { return Scenes::Current() == scene; }, 10s);
        Step();
        return reached;
    }

    void LogIn()
    {
        Open(ESceneNames::Login);
        ASSERT_TRUE(Reaches("Webview"));
    }

    /// The page sends a message, and the game acts on it.
    void Send(const std::string& command)
    {
        webView.Send(command);
        Step();
    }

    /// Returns the file's full path.
    static std::string AddFile(std::string_view name, std::string_view bytes = "x")
    {
        std::string path = FileManager::GetPersistentDataPath(name);
        EXPECT_TRUE(FileManager::WriteBinary(path, bytes));
        return path;
    }

    /// Puts an empty "GVG" scene and the shared bundle among the downloaded files.
    static void InstallBattle()
    {
        Scenes::RegisterBundled("GVG", [](Object&) {});
        for (const auto& [bundle, manifest] : {std::pair{"gvg", R"({"files":[],"scenes":["GVG"]})"},
                                               {"common_materials", R"({"files":[]})"}}) {
            EXPECT_TRUE(FileManager::WriteBinary(AssetLoader::BundlePath(bundle),
                                                 fmt::format("LUMBRA-BUNDLE-1\n{}\n", manifest)));
        }
    }
};

} // namespace Lumbra
