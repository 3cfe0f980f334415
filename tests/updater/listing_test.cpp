/*
 * Tests the FTP listing reader. A ListingStream takes a listing's bytes in chunks of any size up
 * to a byte bound, splits them into lines for an MLSD or Unix LIST line parser, and finish returns
 * the entries. parseFtpTime turns the listings' timestamps into Unix seconds.
 */
#include "listing.h"

#include <gtest/gtest.h>

namespace {

using zsync::ListingStream;
using zsync::RemoteEntry;

// The entries of a listing, which come out the same however the network
// cuts it, a "\r\n" split included.
std::vector<RemoteEntry> listed(ListingStream::LineParser parse, std::string_view text) {
    // Each pass gets a fresh stream bounded at exactly the text's size, so no feed may be refused.
    const auto fedInPieces = [&](std::size_t piece) {
        ListingStream stream(parse, text.size());
        for (std::size_t at = 0; at < text.size(); at += piece)
            EXPECT_TRUE(stream.feed(text.substr(at, piece))) << "within the bound";
        return stream.finish();
    };
    const auto whole = fedInPieces(text.size());
    // Pieces of 1, 2 and 7 bytes cut the "\r\n" pairs apart.
    for (const std::size_t piece : {1, 2, 7})
        EXPECT_TRUE(fedInPieces(piece) == whole) << "cut every " << piece << " bytes";
    return whole;
}

TEST(FtpListing, MlsdEntries) {
    const auto entries = listed(&zsync::parseMlsdLine,
                                "type=cdir;modify=20240101000000; .\r\n"
                                "type=pdir; ..\r\n"
                                "type=file;size=12;modify=20240102030405.250;unix.mode=0644; a file; with semicolon\r\n"
                                "Type=DIR;Modify=20240101000000; sub\r\n"
                                "type=OS.unix=slink:/x; link\r\n"
                                "garbage\r\n"
                                "type=file;size=x;modify=bad; broken times\n"
                                "type=file; no line end");
    // ".", "..", the link and "garbage" are dropped; fact names match without case ("Type=DIR"),
    // the name is all that follows the first "; ", a bare "\n" ends a line, and finish keeps the
    // unterminated last line.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "a file; with semicolon");
    EXPECT_FALSE(entries[0].directory);
    EXPECT_EQ(entries[0].size, 12u);
    // 2024-01-02 03:04:05 UTC is 1704067200 + 86400 + 11045 = 1704164645 seconds; the ".250"
    // fraction is dropped.
    EXPECT_EQ(entries[0].modified, 1704164645);
    EXPECT_EQ(entries[1].name, "sub");
    EXPECT_TRUE(entries[1].directory);
    // This is "broken times": an unreadable size counts as none and an unreadable time as 0.
    EXPECT_EQ(entries[2].size, std::nullopt) << "no size announced";
    EXPECT_EQ(entries[2].modified, 0);
    EXPECT_EQ(entries[3].name, "no line end");
}

TEST(FtpListing, UnixListEntries) {
    const auto entries = listed(&zsync::parseUnixListLine,
                                "total 8\r\n"
                                "-rw-r--r--   1 owner group        42 Jan 02 03:04 name with  blanks\r\n"
                                "drwxr-xr-x   2 owner group      4096 Jan 01  2024 sub\r\n"
                                "lrwxrwxrwx   1 owner group         4 Jan 01  2024 link -> sub\r\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "name with  blanks");
    EXPECT_EQ(entries[0].size, 42u);
    EXPECT_TRUE(entries[1].directory);
}

TEST(FtpListing, ABoundedStreamRefusesTheByteBeyond) {
    ListingStream stream(&zsync::parseMlsdLine, 20);
    EXPECT_TRUE(stream.feed("type=file; a\r\n"));
    EXPECT_TRUE(stream.feed("type="));
    EXPECT_FALSE(stream.exceeded());
    EXPECT_TRUE(stream.feed("f")) << "exactly the bound";
    // 14 + 5 + 1 bytes reach the bound of 20, so the twenty-first byte is refused.
    EXPECT_FALSE(stream.feed("i"));
    EXPECT_TRUE(stream.exceeded());
    EXPECT_FALSE(stream.feed("")) << "refused for good";
}

TEST(FtpListing, Times) {
    EXPECT_EQ(zsync::parseFtpTime("19700101000000"), 0);
    // Second 60 rolls over to 2024-03-01 00:00:00 UTC.
    EXPECT_EQ(zsync::parseFtpTime("20240229235960"), 1709251200);
    EXPECT_FALSE(zsync::parseFtpTime("2024022923596"));
    EXPECT_FALSE(zsync::parseFtpTime("20241329000000"));
}

}  // namespace
