/*
 * Draws textures through the renderer into an offscreen framebuffer, then checks both the pixels
 * read back and the renderer's running count of uploaded bytes. SetUp builds application, surface,
 * context, framebuffer and renderer in that order, since each needs the ones before it. Paint
 * changes part of a texture, and Show draws it and returns the picture. The byte count adds up
 * over a test, so every expectation includes what earlier draws sent.
 */
#include "desktop/GlRenderer.h"
#include "support/SampleContent.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr int kSide = 64;
constexpr std::size_t kRowBytes = 4 * kSide;

/// The desktop's renderer drawing into an offscreen picture of kSide pixels square.
class GlRendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"))
            << "its OpenGL context needs a display: ./check runs the tests under Xvfb";
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static like the application itself.
        static int argc = 1;
        static char name[] = "desktop_tests";
        static char* argv[] = {name, nullptr};
        // Left to the end of the process, after every context.
        static const auto* application = new QGuiApplication(argc, argv);
        static_cast<void>(application);
        surface.emplace().create();
        // The context must be current before the framebuffer and the renderer are made, because
        // both create OpenGL objects.
        ASSERT_TRUE(context.emplace().create() && context->makeCurrent(&*surface));
        picture = std::make_unique<QOpenGLFramebufferObject>(kSide, kSide);
        picture->bind();
        renderer = std::make_unique<GlRenderer>();
    }

    void TearDown() override
    {
        // The renderer and the framebuffer go first, while the context is still current to release
        // what they hold. The context is empty if SetUp stopped at the display check.
        renderer.reset();
        picture.reset();
        if (context) {
            context->doneCurrent();
        }
    }

    /// Draws the whole of each texture over the whole picture, the last on top.
    QImage Show(const std::vector<TexturePtr>& textures)
    {
        // The v coordinate runs against y: the corner at position (0, 64) gets uv (0, 0). Thus
        // what Paint puts in row 0 of a texture shows in row 0 of the image.
        const auto corner = [](float x, float y) {
            return Vertex{
                .position = Vec2(x, y) * kSide, .uv = {x, 1 - y}, .color = {255, 255, 255, 255}};
        };
        DrawList list;
        for (const TexturePtr& texture : textures) {
            list.BeginShape();
            list.AddQuad({texture, Rect(0, 0, kSide, kSide)},
                         {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
        list.Finish();
        renderer->Render(list, QSize(kSide, kSide));
        return picture->toImage();
    }
    QImage Show(const TexturePtr& texture) { return Show(std::vector{texture}); }

    // Builds four bytes a pixel, row by row, with alpha fixed at 255 whatever the colour's own
    // alpha.
    static void Paint(Texture& texture, int left, int top, int width, int height, QRgb colour)
    {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)),
                                         std::uint8_t(qBlue(colour)), 255});
        }
        texture.Write(left, top, width, height, pixels);
    }

    // Made once the application is there.
    std::optional<QOffscreenSurface> surface;
    std::optional<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> picture;
    std::unique_ptr<GlRenderer> renderer;
};

TEST_F(GlRendererTest, AWrittenTextureSendsOnlyTheRowsThatChangedSinceItWasDrawn)
{
    const auto page = std::make_shared<Texture>(kSide, kSide);
    Paint(*page, 0, 0, 4, 4, qRgb(255, 0, 0));
    EXPECT_EQ(Show(page).pixel(1, 1), qRgb(255, 0, 0));
    // The first draw sends the whole texture although only 4 by 4 pixels were painted: 64 rows of
    // 256 bytes, 16384 in all.
    EXPECT_EQ(renderer->UploadedBytes(), kRowBytes * kSide);

    // Two blocks on different shelves: the band from the first's top to the second's bottom.
    Paint(*page, 40, 20, 3, 2, qRgb(0, 255, 0));
    Paint(*page, 8, 10, 2, 5, qRgb(0, 0, 255));
    const QImage shown = Show(page);
    // The blocks cover rows 20 to 21 and 10 to 14, so the band is rows 10 to 21: 12 rows at full
    // width, or 3072 bytes more.
    EXPECT_EQ(renderer->UploadedBytes(), kRowBytes * (kSide + 12));
    EXPECT_EQ(shown.pixel(41, 21), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(9, 14), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 0, 0));

    Show(page);
    EXPECT_EQ(renderer->UploadedBytes(), kRowBytes * (kSide + 12)) << "nothing changed";

    // Once freed from the graphics card, it goes whole again.
    renderer->FreeTexturesNotIn({});
    Paint(*page, 0, 60, 1, 1, qRgb(0, 255, 0));
    EXPECT_EQ(Show(page).pixel(0, 60), qRgb(0, 255, 0));
    // One painted pixel costs all 64 rows here: 64 + 12 + 64 = 140 rows since the start.
    EXPECT_EQ(renderer->UploadedBytes(), kRowBytes * (2 * kSide + 12));
}

// Each texture's read callback notes how many bytes had been sent when it ran. Were the first
// picture sent before the second was read, the second note would be larger than the first.
TEST_F(GlRendererTest, PicturesToDecodeAgainAllStartBeforeAnyIsSent)
{
    std::vector<std::size_t> sentAtReads;
    const auto picture = [&] {
        return std::make_shared<Texture>(1, 2, [&] {
            sentAtReads.push_back(renderer->UploadedBytes());
            return Result<std::string>(SampleContent::Png());
        });
    };
    const std::vector<TexturePtr> pictures{picture(), picture()};
    EXPECT_EQ(Show(pictures).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_THAT(sentAtReads, ElementsAre(0, 0));

    // As while a page covers the game: their pixels went with their copies on the graphics card.
    renderer->FreeTexturesNotIn({});
    // Freeing textures does not set the count back, so both new reads must note this same total.
    const std::size_t sent = renderer->UploadedBytes();
    EXPECT_EQ(Show(pictures).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_THAT(sentAtReads, ElementsAre(0, 0, sent, sent));
}

} // namespace
