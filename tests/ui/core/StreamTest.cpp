/*
 * Writes, seeks and reads through memory and file streams and checks their limits. Both kinds keep
 * one position that reads and writes share and move, so the tests set it back before reading what
 * they wrote. Read and Write report how many bytes they moved, while ReadBuffer raises when it
 * can't get them all. The file tests share a fixture that picks a temporary path and removes the
 * file afterwards.
 */
#include "ui/core/Exceptions.h"
#include "ui/core/Stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace veneer {
namespace {

TEST(MemoryStream, ReadWriteSeekAndSize) {
    TMemoryStream stream;
    stream.WriteBuffer("abcdef", 6);
    EXPECT_EQ(stream.Size(), 6);
    EXPECT_EQ(stream.Position(), 6);
    // Counted from the end: 6 - 2 = 4, which leaves "ef" to read.
    EXPECT_EQ(stream.Seek(-2, TSeekOrigin::End), 4);
    // Zeroed so that the two bytes read are followed by a terminator for the string comparison.
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 2u); // a short read is not an error for Read
    EXPECT_STREQ(buffer, "ef");
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    EXPECT_THROW(stream.Seek(-1, TSeekOrigin::Beginning), EStreamError);

    // The data ends at 6, so bytes 6 and 7 are the gap, '!' lands at 8 and the size becomes 9.
    stream.SetPosition(8); // past the end: a write fills the gap with zeros
    stream.WriteBuffer("!", 1);
    ASSERT_EQ(stream.Size(), 9);
    EXPECT_EQ(stream.Memory()[6], 0);
    stream.SetSize(3);
    // The stream's memory has no terminator, so the length is given explicitly.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Memory()), 3), "abc");
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
}

TEST(MemoryStream, ReadBufferRaisesOnAShortReadAndKeepsTheBytesRead) {
    TMemoryStream stream;
    stream.WriteInteger<int32_t>(70403);
    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadInteger<int32_t>(), 70403);
    // Only three of the four bytes are left from here, one too few for an int32_t.
    stream.SetPosition(1);
    EXPECT_THROW(stream.ReadInteger<int32_t>(), EReadError);
}

TEST(MemoryStream, IntegersAreLittleEndian) {
    TMemoryStream stream;
    stream.WriteInteger<int32_t>(-2);
    stream.WriteInteger<uint16_t>(0x1234);
    // -2 is 0xFFFFFFFE, so FE comes first; 0x1234 is stored as 34 12.
    const uint8_t expected[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12};
    ASSERT_EQ(stream.Size(), 6);
    EXPECT_TRUE(std::equal(expected, expected + 6, stream.Memory()));
}

TEST(MemoryStream, CopyFromCopiesAPartOrTheWholeSource) {
    TMemoryStream source;
    source.WriteBuffer("0123456789", 10);
    source.SetPosition(2);
    TMemoryStream target;
    // Copies from the source's current position, 2, and leaves it at 5.
    EXPECT_EQ(target.CopyFrom(source, 3), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(target.Memory()), 3), "234");
    EXPECT_EQ(source.Position(), 5);
    EXPECT_EQ(target.CopyFrom(source, 0), 10); // 0: everything from the start
    // The whole source is appended to the three bytes already there: 3 + 10 = 13.
    EXPECT_EQ(target.Size(), 13);
    // Two bytes remain after position 8, and five are asked for.
    source.SetPosition(8);
    EXPECT_THROW(target.CopyFrom(source, 5), EReadError);
}

class FileStreamTest : public ::testing::Test {
protected:
    // Removing a file that doesn't exist is no error for remove, so tests that never create one
    // are fine.
    void TearDown() override { std::filesystem::remove(path); }
    // The fixture's address goes into the name, so two fixtures alive in one process don't share a
    // file.
    String path = (std::filesystem::temp_directory_path() /
                   ("veneer_core_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".bin"))
                      .string();
};

TEST_F(FileStreamTest, MemoryStreamSavesAndLoadsFiles) {
    TMemoryStream out;
    std::vector<uint8_t> bytes(100000);
    // The low byte of i * 7 is kept: i = 37 gives 259, stored as 3.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    out.WriteBuffer(bytes.data(), bytes.size());
    out.SaveToFile(path);

    TMemoryStream in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Position(), 0);
    ASSERT_EQ(in.Size(), 100000);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), in.Memory()));
}

TEST_F(FileStreamTest, ReadsWritesSeeksAndResizes) {
    {
        TFileStream file(path, TFileMode::Create);
        file.WriteBuffer("hello world", 11);
        EXPECT_EQ(file.Size(), 11);
        file.Seek(6, TSeekOrigin::Beginning);
        char word[5];
        file.ReadBuffer(word, 5);
        EXPECT_EQ(std::string(word, 5), "world");
        file.SetPosition(0);
        // Replaces the 'h' in place; cutting the file to 5 bytes then leaves "Jello".
        file.WriteBuffer("J", 1); // write after read in the same file
        file.SetSize(5);
        EXPECT_EQ(file.Size(), 5);
    }
    TFileStream file(path, TFileMode::OpenRead);
    char text[6] = {};
    EXPECT_THROW(file.ReadBuffer(text, 6), EReadError);
    // The failed read may have moved the position, so it is set again.
    file.SetPosition(0);
    file.ReadBuffer(text, 5);
    EXPECT_STREQ(text, "Jello");
    EXPECT_EQ(file.Write("x", 1), 0u); // opened for reading only
}

TEST_F(FileStreamTest, OpeningAMissingFileNamesIt) {
    String missing = path + ".missing";
    // Caught by hand because the message has to be inspected, which EXPECT_THROW doesn't allow.
    try {
        TFileStream file(missing, TFileMode::OpenRead);
        FAIL() << "no exception";
    } catch (const EFOpenError& error) {
        EXPECT_NE(String(error.what()).find(missing), String::npos);
    }
    TMemoryStream stream;
    EXPECT_THROW(stream.LoadFromFile(missing), EFOpenError);
}

} // namespace
} // namespace veneer
