// The streamed zip: entries made of pieces deflated apart on several
// threads still inflate, with zlib, to exactly their bytes, whatever the
// pieces' sizes; the checksums and sizes agree; the archive's bytes do not
// depend on the number of threads; and the 3MF model part made of pieces
// lists every vertex and triangle once, in order, across the pieces' edges.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "export/mesh_byte_out.h"
#include "export/surface_mesh.h"
#include "export/surface_mesh_writers.h"
#include "export/zip_stream.h"

namespace {

template <typename T>
T at(const std::string& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Each entry's bytes, read back through the central directory and zlib's
// inflate; a fault is a test failure.
std::map<std::string, std::string> unzipped(const std::string& zip)
{
    std::map<std::string, std::string> entries;
    const size_t end = zip.rfind("PK\x05\x06");
    EXPECT_NE(end, std::string::npos);
    if (end == std::string::npos)
        return entries;
    size_t central = at<uint32_t>(zip, end + 16);
    for (uint16_t e = 0; e < at<uint16_t>(zip, end + 10); ++e) {
        EXPECT_EQ(at<uint32_t>(zip, central), 0x02014b50u);
        const uint32_t crc = at<uint32_t>(zip, central + 16), packed = at<uint32_t>(zip, central + 20),
                       size = at<uint32_t>(zip, central + 24), local = at<uint32_t>(zip, central + 42);
        const uint16_t nameLength = at<uint16_t>(zip, central + 28);
        const std::string name = zip.substr(central + 46, nameLength);
        central += 46 + nameLength;
        const size_t data = local + 30 + at<uint16_t>(zip, local + 26) + at<uint16_t>(zip, local + 28);
        EXPECT_LE(data + packed, zip.size()) << name;
        if (data + packed > zip.size())
            continue;

        std::string bytes(size, '\0');
        z_stream unzip{};
        EXPECT_EQ(inflateInit2(&unzip, -MAX_WBITS), Z_OK);
        unzip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
        unzip.avail_in = packed;
        unzip.next_out = reinterpret_cast<Bytef*>(bytes.data());
        unzip.avail_out = size;
        char beyond = 0;  // room for one byte too many, so that a longer stream shows
        int status = inflate(&unzip, Z_FINISH);
        if (status != Z_STREAM_END && unzip.avail_out == 0) {
            unzip.next_out = reinterpret_cast<Bytef*>(&beyond);
            unzip.avail_out = 1;
            status = inflate(&unzip, Z_FINISH);
        }
        EXPECT_EQ(status, Z_STREAM_END) << name;
        EXPECT_EQ(unzip.total_out, size) << name;
        EXPECT_EQ(unzip.avail_in, 0u) << name << ": the stream ends before the entry's data";
        inflateEnd(&unzip);
        EXPECT_EQ(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()))), crc)
            << name;
        // The data descriptor after the data says the same.
        EXPECT_EQ(at<uint32_t>(zip, data + packed), 0x08074b50u) << name;
        EXPECT_EQ(at<uint32_t>(zip, data + packed + 4), crc) << name;
        EXPECT_EQ(at<uint32_t>(zip, data + packed + 8), packed) << name;
        EXPECT_EQ(at<uint32_t>(zip, data + packed + 12), size) << name;
        entries[name] = bytes;
    }
    return entries;
}

// Bytes that deflate well, badly (random: stored blocks) or in between.
std::string sampleBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    const unsigned kind = seed % 3;
    for (size_t k = 0; k < size; ++k)
        bytes[k] = kind == 0   ? char("<vertex x=\"1.5\"/>\n"[k % 19])
                   : kind == 1 ? char(random())
                               : char('a' + random() % 4);
    return bytes;
}

// Piece sizes around the edges of deflate's blocks and windows, and empty ones.
const std::vector<size_t> kPieceSizes = {0, 1, 2, 3, 258, 32767, 32768, 32769, 65535, 65536, 65537, 0, 100000, 7, 300001};

struct Written {
    std::string zip, expected;
};

// One entry of text() bits and pieces in turn, one of many small pieces and a small plain one.
Written writeSample(unsigned threads)
{
    Written w;
    MeshByteOut out([&w](std::string_view bytes) { w.zip.append(bytes); return true; });
    ZipStream zip(out, threads);
    zip.beginEntry("pieces");
    std::vector<std::string> pieces;
    for (size_t k = 0; k < kPieceSizes.size(); ++k)
        pieces.push_back(sampleBytes(kPieceSizes[k], unsigned(k)));
    for (size_t from = 0; from < pieces.size(); from += 4) {
        const std::string between = "<between " + std::to_string(from) + "/>\n";
        zip.text().text(between);
        w.expected += between;
        const size_t count = std::min<size_t>(4, pieces.size() - from);
        zip.pieces(count, [&pieces, from](size_t k, std::string& bytes) { bytes = pieces[from + k]; });
        for (size_t k = 0; k < count; ++k)
            w.expected += pieces[from + k];
    }
    zip.beginEntry("many");
    zip.pieces(5000, [](size_t k, std::string& bytes) { bytes = std::to_string(k) + ","; });
    zip.beginEntry("plain");
    zip.text().text("short");
    EXPECT_TRUE(zip.finish());
    EXPECT_TRUE(out.flush());
    return w;
}

TEST(ZipStream, PiecesOfAwkwardSizesInflateToTheirBytes)
{
    const Written w = writeSample(4);
    const std::map<std::string, std::string> entries = unzipped(w.zip);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries.at("pieces") == w.expected) << entries.at("pieces").size() << " bytes, not "
                                                    << w.expected.size();
    std::string many;
    for (size_t k = 0; k < 5000; ++k)
        many += std::to_string(k) + ",";
    EXPECT_EQ(entries.at("many"), many);
    EXPECT_EQ(entries.at("plain"), "short");
}

TEST(ZipStream, TheBytesDoNotDependOnTheNumberOfThreads)
{
    const std::string one = writeSample(1).zip;
    for (const unsigned threads : {2u, 5u, 16u})
        EXPECT_TRUE(writeSample(threads).zip == one) << threads << " threads";
}

// A piece that cannot be made (out of memory) reaches the writer as the
// failure it was, without a hang or a crash on the way out.
TEST(ZipStream, APieceThatFailsReachesTheWriter)
{
    std::string zip;
    MeshByteOut out([&zip](std::string_view bytes) { zip.append(bytes); return true; });
    EXPECT_THROW(
        {
            ZipStream stream(out, 3);
            stream.beginEntry("failing");
            stream.pieces(200, [](size_t k, std::string& bytes) {
                if (k == 57)
                    throw std::bad_alloc();
                bytes.assign(1000, 'x');
            });
            stream.finish();
        },
        std::bad_alloc);
}

// A mesh big enough to cut into many pieces, with numbers of every length.
SurfaceMesh sampleMesh()
{
    SurfaceMesh mesh;
    mesh.name = "sample";
    const uint32_t vertices = 7777, triangles = 20001;
    for (uint32_t v = 0; v < vertices; ++v)
        for (const float c : {float(v) * 0.37f - 900.0f, float(v % 13) / 7.0f, float(v) * 1e-6f})
            mesh.positions.push_back(c);
    for (uint32_t t = 0; t < triangles; ++t)
        for (const uint32_t c : {t % vertices, (t * 7 + 1) % vertices, (t * 31 + 2) % vertices})
            mesh.indices.push_back(c);
    return mesh;
}

TEST(ZipStream, TheModelPartListsEveryVertexAndTriangleOnceAcrossPieces)
{
    const SurfaceMesh mesh = sampleMesh();
    std::string file, error;
    MeshByteOut out([&file](std::string_view bytes) { file.append(bytes); return true; });
    ASSERT_TRUE(write3mf(out, {mesh}, MeshUp::Y, error)) << error;
    ASSERT_TRUE(out.flush());
    const std::map<std::string, std::string> entries = unzipped(file);
    ASSERT_EQ(entries.count("3D/3dmodel.model"), 1u);
    const std::string& model = entries.at("3D/3dmodel.model");

    size_t vertex = 0, triangle = 0;
    for (size_t line = 0; line < model.size();) {
        const size_t end = model.find('\n', line);
        ASSERT_NE(end, std::string::npos);
        const std::string text = model.substr(line, end - line);
        line = end + 1;
        float x, y, z;
        unsigned a, b, c;
        int used = 0;
        if (text.rfind("<vertex ", 0) == 0) {
            ASSERT_EQ(std::sscanf(text.c_str(), "<vertex x=\"%f\" y=\"%f\" z=\"%f\"/>%n", &x, &y, &z, &used), 3)
                << text;
            EXPECT_EQ(size_t(used), text.size()) << text;
            ASSERT_LT(vertex, mesh.vertexCount());
            EXPECT_EQ(x, mesh.positions[3 * vertex]) << "vertex " << vertex;
            EXPECT_EQ(y, mesh.positions[3 * vertex + 1]) << "vertex " << vertex;
            EXPECT_EQ(z, mesh.positions[3 * vertex + 2]) << "vertex " << vertex;
            ++vertex;
        } else if (text.rfind("<triangle ", 0) == 0) {
            ASSERT_EQ(std::sscanf(text.c_str(), "<triangle v1=\"%u\" v2=\"%u\" v3=\"%u\"/>%n", &a, &b, &c, &used), 3)
                << text;
            EXPECT_EQ(size_t(used), text.size()) << text;
            ASSERT_LT(triangle, mesh.triangleCount());
            EXPECT_EQ(a, mesh.indices[3 * triangle]) << "triangle " << triangle;
            EXPECT_EQ(b, mesh.indices[3 * triangle + 1]) << "triangle " << triangle;
            EXPECT_EQ(c, mesh.indices[3 * triangle + 2]) << "triangle " << triangle;
            ++triangle;
        }
    }
    EXPECT_EQ(vertex, mesh.vertexCount());
    EXPECT_EQ(triangle, mesh.triangleCount());
    EXPECT_NE(model.find("</vertices>\n<triangles>\n<triangle "), std::string::npos);
    EXPECT_NE(model.find("\"/>\n</triangles>\n</mesh>"), std::string::npos);
}

}  // namespace
