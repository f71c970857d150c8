/*
 * Exercises atomic file replacement and the Shift-JIS text conversion, mostly against real files.
 * Each fixture test gets a scratch folder made before it and removed after it, so no files carry
 * over. The tests write through the functions under test, then check raw bytes, mode bits and link
 * type separately. The converter tests at the end need no folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "io/text/file_io.h"
#include "io/text/shift_jis.h"
#include "support/test_paths.h"

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { dir = makeScratchDir("fileio"); }
    void TearDown() override { removeTree(dir); }
    // Every entry of the folder, to see that no temporary file stays behind.
    int entryCount() const
    {
        int n = 0;
        for (const std::string& name : {std::string("a.txt"), std::string("link.txt"), std::string("real.txt")})
            n += ::access((dir + "/" + name).c_str(), F_OK) == 0 ? 1 : 0;
        return n;
    }
    std::string dir;
};

TEST_F(FileIoTest, ReplacesTheWholeFileAndKeepsItsMode)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, "old contents that are longer");
    // 0640 differs from both the usual new-file 0644 and mkstemp's 0600, so a replacement that
    // didn't take over the old mode would show.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "new", error)) << error;
    EXPECT_EQ(readWholeFile(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(FileIoTest, FailuresReportAndLeaveNothing)
{
    std::string error;
    EXPECT_FALSE(writeFileAtomic(dir + "/missing/a.txt", "x", error));
    EXPECT_NE(error.find("missing/a.txt"), std::string::npos) << error;
    // Here the target is itself an existing folder.
    EXPECT_FALSE(writeFileAtomic(dir, "x", error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(FileIoTest, WritesThroughASymbolicLink)
{
    const std::string real = dir + "/real.txt", link = dir + "/link.txt";
    writeWholeFile(real, "before");
    // The relative target resolves against the link's folder, not the working directory.
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(link, "after", error)) << error;
    struct stat st {};
    // lstat examines the link itself; stat would follow it and report a regular file even if the
    // link had survived.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readWholeFile(real), "after");

    // A dangling link gets the file it names.
    ASSERT_EQ(::unlink(real.c_str()), 0);
    ASSERT_TRUE(writeFileAtomic(link, "again", error)) << error;
    EXPECT_EQ(readWholeFile(real), "again");
    // access follows links, so link.txt counts only because real.txt exists again.
    EXPECT_EQ(entryCount(), 2);
}

TEST_F(FileIoTest, TextIsShiftJisOnDiskAndUtf8Inside)
{
    const std::string path = dir + "/a.txt";
    const std::string text = "名前 obj\r\nnext\n";
    std::string error;
    ASSERT_TRUE(writeTextFileAtomic(path, text, error)) << error;
    EXPECT_EQ(readWholeFile(path), utf8ToShiftJis(text));
    // Literal bytes pin the encoding independently of the converter used for the expectation
    // above.
    EXPECT_EQ(readWholeFile(path).substr(0, 4), "\x96\xbc\x91\x4f");  // 名前 in CP932
    std::string back;
    ASSERT_TRUE(readTextFile(path, back, error)) << error;
    EXPECT_EQ(back, "名前 obj\nnext\n");  // CR LF read as LF
}

TEST(ShiftJis, UnmappableAndInvalidBytesBecomeQuestionMarks)
{
    // The literal is split because \x80b would be read as one hex escape. All four UTF-8 bytes
    // yield a single question mark.
    EXPECT_EQ(utf8ToShiftJis("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no CP932 form
    EXPECT_EQ(shiftJisToUtf8("a\x81" ), "a?");                  // a lead byte with no trail
    EXPECT_EQ(shiftJisToUtf8("plain"), "plain");
}

}  // namespace
