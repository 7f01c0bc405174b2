/*
 * Checks how a Texture gets its pixels: decoded at once, read when first asked for, or decoded
 * ahead on other threads. The sample picture is 1 x 2 pixels, so whole pixel arrays can be
 * compared as bytes of red, green, blue and alpha. Reader functions count their calls to show when
 * a picture is read and that it is not read needlessly. Releasing drops pixels that can be made
 * again, and the tests follow a texture through that cycle too. Threads are counted from outside,
 * through the system's own list.
 */
#include "engine/render/Texture.h"

#include "engine/data/Compression.h"
#include "support/SampleContent.h"
#include "support/WorldTest.h"

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace {

using testing::Each;
using testing::ElementsAre;
using TextureTest = WorldTest;

/// The sample picture with a well-formed header that claims 16,385 pixels across.
std::string OversizedPng()
{
    std::string png = SampleContent::Png();
    // The width is a big-endian number in bytes 16 to 19. Setting byte 18 turns 1 into 0x4001,
    // which is 16,385.
    png[18] = 0x40;
    // A PNG chunk's checksum covers its type and data, here 4 + 13 bytes from byte 12, and follows
    // them at byte 29, highest byte first. Without a new one the header would count as damaged
    // rather than too large.
    const std::uint32_t checksum = Crc32(png.substr(12, 17));
    for (int byte = 0; byte < 4; ++byte) {
        png[29 + byte] = static_cast<char>(checksum >> (24 - 8 * byte));
    }
    return png;
}

/// How many threads this process runs.
int ThreadCount()
{
    // Linux lists one entry here for each thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

TEST_F(TextureTest, DecodesToPremultipliedRowsFromTheTop)
{
    const TexturePtr texture = *Texture::Decode(SampleContent::Png());
    EXPECT_EQ(texture->Size(), Vec2(1, 2));
    // The lower pixel is half transparent, so its full blue is stored as 128, the same as its
    // alpha.
    EXPECT_THAT(texture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, 128, 128));
}

std::string JpegOf(const QImage& picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG", 100));
    return jpeg.toStdString();
}

TEST_F(TextureTest, DecodesJpegToo)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 30));
    const TexturePtr texture = *Texture::Decode(JpegOf(picture));
    EXPECT_EQ(texture->Size(), Vec2(8, 4));
    const std::uint8_t* first = texture->Pixels().data();
    // JPEG is lossy even at quality 100, hence the tolerance; it has no alpha, so that is exactly
    // 255.
    EXPECT_NEAR(first[0], 200, 4);
    EXPECT_NEAR(first[1], 40, 4);
    EXPECT_NEAR(first[2], 30, 4);
    EXPECT_EQ(first[3], 255);
}

TEST_F(TextureTest, RefusesWhatIsNoPictureOrTooLarge)
{
    // A picture of many colours, so that half its file lies beyond the tables, in the scan.
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
        }
    }
    const std::string jpeg = JpegOf(picture);
    ASSERT_TRUE(Texture::Decode(jpeg));
    // The last case lacks just the two bytes of the end marker. Empty bytes count as a beginning
    // too, as a write may stop before its first byte.
    for (const std::string& bytes :
         {std::string(), std::string("\x89P"), std::string("\xFF\xD8\xFF torn"),
          SampleContent::Png().substr(0, 45),
          // The reader would fill what a JPEG lacks with grey, and take it for whole.
          jpeg.substr(0, jpeg.size() / 2), jpeg.substr(0, jpeg.size() - 2)}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes;
        // What is left of a picture after a write cut short still shows what it was.
        EXPECT_TRUE(Texture::BeginsAsPicture(bytes)) << bytes;
    }
    // The last two differ from a picture's signature in one byte: a JPEG needs a third byte of
    // 0xFF, a PNG a G in fourth place.
    for (const std::string& bytes : {std::string("<html>"), std::string("[]"), std::string("ID3"),
                                     std::string("\xFF\xD8 torn"), std::string("\x89PNX")}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes;
        EXPECT_FALSE(Texture::BeginsAsPicture(bytes)) << bytes;
    }
    EXPECT_THAT(Texture::Decode(OversizedPng()).Error(), testing::HasSubstr("too large"));
    // Refused however whole, unlike what is left of a picture that is shown.
    EXPECT_TRUE(Texture::IsTooLarge(OversizedPng()));
    EXPECT_TRUE(Texture::IsTooLarge(SampleContent::PlainPng(1, Texture::kMaxSide + 1)));
    EXPECT_FALSE(Texture::IsTooLarge(SampleContent::PlainPng(Texture::kMaxSide, 1)));
    // Twenty bytes end after the width and before the height, so the header does not yet tell a
    // size.
    EXPECT_FALSE(Texture::IsTooLarge(SampleContent::Png().substr(0, 20)));
}

TEST_F(TextureTest, ADeferredOneReadsOnceAndStaysTransparentIfItsSizeIsWrong)
{
    int reads = 0;
    // The sample is 1 x 2, not the 1 x 1 declared here. The comma counts the read and then returns
    // the picture.
    const Texture texture(1, 1, [&] { return ++reads, SampleContent::Png(); });
    EXPECT_EQ(reads, 0);
    EXPECT_THAT(texture.Pixels(), Each(0));
    // The failed result is kept: four zero bytes for the declared size, and no second read.
    EXPECT_EQ(texture.Pixels().size(), 4U);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(TakeError("not 1 x 1"));
}

TEST_F(TextureTest, ReleasedPixelsAreDecodedAgainButWrittenOnesAreKept)
{
    int reads = 0;
    const Texture deferred(1, 2, [&] { return ++reads, SampleContent::Png(); });
    const TexturePtr decoded = *Texture::Decode(SampleContent::Png());
    for (const Texture* texture : {&deferred, decoded.get()}) {
        EXPECT_EQ(texture->Pixels().size(), 8U);
        texture->ReleasePixels();
        EXPECT_THAT(texture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, 128, 128));
    }
    // Both reads belong to the deferred texture, before and after its release; the decoded one
    // still has its bytes.
    EXPECT_EQ(reads, 2);

    const std::uint8_t pixel[] = {1, 2, 3, 4};
    Texture written(1, 2, [] { return SampleContent::Png(); });
    written.Write(0, 0, 1, 1, pixel);
    written.ReleasePixels();
    // The second pixel shows that Write filled in the picture first and changed only its own
    // block.
    EXPECT_THAT(written.Pixels(), ElementsAre(1, 2, 3, 4, 0, 0, 128, 128));

    const Texture damaged(1, 1, [] { return SampleContent::Png(); });
    damaged.Pixels();
    damaged.ReleasePixels();
    // After a failure, asking again gives the transparent pixel without a second error.
    EXPECT_EQ(damaged.Pixels().size(), 4U);
    EXPECT_EQ(errors.size(), 1U) << "read once more";
    EXPECT_TRUE(TakeError("not 1 x 1"));
}

TEST_F(TextureTest, DecodingAsideKnowsTheSizeAtOnceAndTheBodyOnAnotherThread)
{
    const TexturePtr texture = *Texture::DecodeAside(SampleContent::Png());
    EXPECT_EQ(texture->Size(), Vec2(1, 2));
    // Waits at most 5 s, and polls IsDecoded because Pixels would bring about the decoding by
    // itself.
    for (int wait = 0; wait < 500 && !texture->IsDecoded(); ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(texture->IsDecoded()) << "without asking for the pixels";
    EXPECT_THAT(texture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, 128, 128));

    // Once released, it is decoded ahead again, and a torn body shows only then.
    texture->ReleasePixels();
    EXPECT_FALSE(texture->IsDecoded());
    EXPECT_TRUE(texture->HasDecoded()) << "for whoever still waits for that decoding";
    texture->DecodeAhead();
    EXPECT_THAT(texture->Pixels(), ElementsAre(255, 0, 0, 255, 0, 0, 128, 128));
    // The first 45 bytes hold the whole header, so the size is known and a texture comes back; the
    // damage shows when the body is decoded, and leaves 1 x 2 transparent pixels.
    const TexturePtr torn = *Texture::DecodeAside(SampleContent::Png().substr(0, 45));
    EXPECT_THAT(torn->Pixels(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(TakeError("damaged picture"));

    // What the header already gives away is refused at once, without a texture.
    EXPECT_FALSE(Texture::DecodeAside("<html>"));
    EXPECT_THAT(Texture::DecodeAside(OversizedPng()).Error(), testing::HasSubstr("too large"));
}

TEST_F(TextureTest, ManyPicturesDecodeAheadOnAFewThreadsEachOnlyOnce)
{
    constexpr int kPictures = 48;
    // Small enough that the image library converts each on the thread that decodes it.
    const std::string picture = SampleContent::PlainPng(256, 256);
    int reads = 0;
    std::vector<TexturePtr> textures;
    for (int i = 0; i < kPictures; ++i) {
        textures.push_back(std::make_shared<Texture>(
            256, 256, [&] { return ++reads, Result<std::string>(picture); }));
    }
    const int threads = ThreadCount();
    int mostThreads = threads;
    for (const TexturePtr& texture : textures) {
        texture->DecodeAhead();
        // The second call must not queue the picture again, or the count of reads below would
        // exceed the number of pictures.
        texture->DecodeAhead();
        mostThreads = std::max(mostThreads, ThreadCount());
    }
    // However many pictures wait, at most four threads are added.
    EXPECT_LE(mostThreads - threads, 4);
    for (const TexturePtr& texture : textures) {
        EXPECT_EQ(texture->Pixels()[3], 127);
    }
    EXPECT_EQ(reads, kPictures);
}

TEST_F(TextureTest, TheDecodingThreadsEndWithTheWorldAndLeaveNoPictureUntaken)
{
    // The readers refer to this string, so it is declared before the textures and outlives them.
    const std::string picture = SampleContent::PlainPng(256, 256);
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 32; ++i) {
        auto texture =
            std::make_shared<Texture>(256, 256, [&] { return Result<std::string>(picture); });
        texture->DecodeAhead();
        // Half of them are gone at once, whether a thread has begun on them or not.
        if (i % 2 == 0) {
            textures.push_back(std::move(texture));
        }
    }
    const int whileDecoding = ThreadCount();
    // Ending the world joins its decoding threads while textures made in it live on.
    world.reset();
    EXPECT_LT(ThreadCount(), whileDecoding);
    // Whatever the threads had not begun is decoded by whoever needs it.
    for (const TexturePtr& texture : textures) {
        EXPECT_EQ(texture->Pixels()[3], 127);
    }
}

TEST_F(TextureTest, WritingABlockChangesThosePixelsAndTheRevision)
{
    Texture texture(2, 2);
    const std::uint8_t pixel[] = {1, 2, 3, 4};
    const int revision = texture.Revision();
    texture.Write(0, 1, 1, 1, pixel);
    // Row 1 of a texture 2 wide begins at byte 1 * 2 * 4 = 8; the span from 7 to 12 also shows the
    // untouched neighbours.
    EXPECT_THAT(texture.Pixels().subspan(7, 6), ElementsAre(0, 1, 2, 3, 4, 0));
    EXPECT_NE(texture.Revision(), revision);
    // With a width of 2, column 2 is the first one outside.
    EXPECT_THROW(texture.Write(2, 0, 1, 1, pixel), std::out_of_range);
}

} // namespace
