/*
 * Tests a text file that is written in chunks while it is still being made. Text gathers in the
 * TextOut that the file hands out, flushLines() passes it on whenever enough has come together,
 * and commit() puts the finished Shift-JIS file in place of the target. Until then the old file
 * must stay readable, and a file dropped without a commit must leave no trace. The order is open,
 * then text and flushes in turn, then commit.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include "files/atomic_file_writer.h"
#include "files/shift_jis.h"
#include "files/write_faults.h"
#include "support/test_paths.h"

namespace {

// Gives every test a scratch folder of its own, so that an entry count of 1 means the target
// alone.
class StreamingTextFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir = makeScratchDir("stream"); }
    void TearDown() override { removeTree(dir); }
    // Every entry of the folder, temporary files included.
    int entryCount() const
    {
        int n = 0;
        DIR* d = ::opendir(dir.c_str());
        while (dirent* e = ::readdir(d))
            n += std::string(e->d_name) != "." && std::string(e->d_name) != ".." ? 1 : 0;
        ::closedir(d);
        return n;
    }
    std::string dir;
};

// Lines of varying length with two-byte and three-byte characters, so that
// chunk limits fall inside characters somewhere.
std::string manyLines(size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        text += "line " + std::to_string(i) + " \xC3\xA9 名前";
        text.append(size_t(i % 7), 'x');
        text += (i % 1000 == 999) ? std::string(StreamingTextFile::kChunkBytes / 3, 'y') + "\n" : "\n";
    }
    // With no line break at the end, the last line is a remainder that only commit() can be sure
    // to write.
    return text + "last line without an end 名";
}

TEST_F(StreamingTextFileTest, WritesChunksAsShiftJisAndReplacesTheTargetOnlyAtCommit)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, "old");
    const std::string text = manyLines(4 * StreamingTextFile::kChunkBytes);
    std::string error;
    WriteFaults none;  // only counts the writes
    const ScopedWriteFaults counted(none);
    StreamingTextFile file;
    ASSERT_TRUE(file.open(path, error)) << error;
    for (size_t i = 0; i < text.size(); i += 1000) {
        // Steps of 1000 bytes pay no heed to characters, so a piece may end in the middle of one
        // and the next piece completes it.
        file.text().str(std::string_view(text).substr(i, 1000));
        file.flushLines();
        // What stays in memory is bounded by a chunk and one step, however long the file grows.
        EXPECT_LT(file.text().text.size(), StreamingTextFile::kChunkBytes + 1000);
    }
    EXPECT_EQ(readWholeFile(path), "old");
    EXPECT_GE(none.writesMade, 3);  // the chunks went out before the commit
    ASSERT_TRUE(file.commit(error)) << error;
    EXPECT_EQ(readWholeFile(path), utf8ToShiftJis(text));
    EXPECT_EQ(entryCount(), 1);
}

// Writers flush through the text they were handed; a copy of it is plain
// text that keeps what it gathers.
TEST_F(StreamingTextFileTest, TheTextFlushesToItsFileButACopyOfItDoesNot)
{
    const std::string path = dir + "/a.txt";
    const std::string text = manyLines(2 * StreamingTextFile::kChunkBytes);
    std::string error;
    StreamingTextFile file;
    ASSERT_TRUE(file.open(path, error)) << error;
    // This has to be a reference: a copy would gather the text without sending it to the file.
    TextOut& out = file.text();
    out.str(text);
    out.flushLines();
    EXPECT_LT(out.text.size(), StreamingTextFile::kChunkBytes);

    TextOut copy = out;
    copy.str(text);
    copy.flushLines();
    // Strictly more than the text, because the copy also took over the unflushed tail of the
    // original.
    EXPECT_GT(copy.text.size(), text.size());
    TextOut moved = std::move(copy);
    moved.flushLines();
    EXPECT_GT(moved.text.size(), text.size());

    ASSERT_TRUE(file.commit(error)) << error;
    // The text stands in the file once; what was added to the copy has not reached it.
    EXPECT_EQ(readWholeFile(path), utf8ToShiftJis(text));
}

TEST_F(StreamingTextFileTest, DroppedBeforeCommitLeavesTheOldFileAndNoTemporary)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, "old");
    {
        // The file goes out of scope at the end of this block with chunks flushed but nothing
        // committed.
        std::string error;
        StreamingTextFile file;
        ASSERT_TRUE(file.open(path, error)) << error;
        file.text().str(manyLines(2 * StreamingTextFile::kChunkBytes));
        file.flushLines();
    }
    EXPECT_EQ(readWholeFile(path), "old");
    EXPECT_EQ(entryCount(), 1);

    std::string error;
    StreamingTextFile file;
    EXPECT_FALSE(file.open(dir + "/missing/a.txt", error));
    EXPECT_NE(error.find("missing/a.txt"), std::string::npos) << error;
    // A commit after a failed open must report failure too.
    EXPECT_FALSE(file.commit(error));
}

}  // namespace
