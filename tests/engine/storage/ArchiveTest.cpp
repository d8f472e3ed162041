/*
 * Takes records through Archive to JSON text and back, then hands it texts it must refuse and a
 * damaged one it must salvage. Line and Crate pass their members to the archive by key in a single
 * Fields method, which serves writing, reading and salvaging alike. A key the text leaves out
 * keeps the member's initialiser, so a bare Crate still counts 7.
 */
#include <gtest/gtest.h>

#include "engine/storage/Archive.h"

namespace sl {
namespace {

struct Line {
    std::string text;

    void Fields(Archive& archive) { archive("text", text); }
};

struct Crate {
    int count = 7;
    Vec3 spot;
    std::vector<Line> lines;

    const char* Kind() const { return "Crate"; }
    void Fields(Archive& archive) { archive("count", count)("spot", spot)("lines", lines); }
};

TEST(Records, ReadBackWhatWasWritten) {
    const std::string text = Archive::Write(Crate{3, {0.1f, -2, 1e-7f}, {Line{"a \"b\""}, Line{}}});
    EXPECT_EQ(text, R"({"kind":"Crate","count":3,"spot":{"x":0.1,"y":-2,"z":1e-07},"lines":[{"text":"a \"b\""},)"
                    R"({"text":""}]})");
    EXPECT_EQ(Archive::Write(Archive::TryRead<Crate>(text).value()), text);
    EXPECT_EQ(Archive::TryRead<Crate>(R"({"kind":"Crate"})").value().count, 7);
    // JSON has no number for NaN, so writing throws instead of producing text that could not be
    // read back.
    EXPECT_THROW(Archive::Write(Crate{.spot = Vec3(NAN)}), JsonError);
}

TEST(Records, RefuseWhatIsNotOfTheirShape) {
    // Among these, 1e12 does not fit an int and 1e300 does not fit a float. The last is
    // well-formed, but nested 100,000 deep.
    const std::string texts[] = {
        "",
        "[]",
        R"({"kind":"Barrel"})",
        R"({"kind":"Crate","count":"3"})",
        R"({"kind":"Crate","count":1e12})",
        R"({"kind":"Crate","spot":{"x":1e300,"y":0,"z":0}})",
        R"({"kind":"Crate","lines":[3]})",
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const std::string& text : texts) EXPECT_FALSE(Archive::TryRead<Crate>(text)) << text.substr(0, 60);
}

TEST(Records, SalvagedLoseOnlyTheFieldsThatCannotBeRead) {
    Crate crate{.lines = {Line{"kept"}}};
    const auto stored = Json::Parse(R"({"kind":"Crate","count":1e12,"spot":{"x":1,"y":2,"z":3},"lines":[{},3]})");
    const std::vector<std::string> lost = Archive::Salvage(stored.value(), crate);
    // The count is out of range and the second line is no object. The list is lost as a whole: the
    // readable {} before the 3 must not replace "kept".
    EXPECT_EQ(lost.size(), 2u);
    EXPECT_EQ(crate.count, 7);
    EXPECT_EQ(crate.spot, Vec3(1, 2, 3));
    ASSERT_EQ(crate.lines.size(), 1u);
    EXPECT_EQ(crate.lines[0].text, "kept");

    struct Manifest {
        std::vector<Line> lines;
        void Fields(Archive& archive) { archive.Required("lines", lines); }
    } manifest;
    // Salvaging forgives an unreadable ordinary field, but not a required one.
    EXPECT_THROW(Archive::Salvage(Json::Parse(R"({"lines":7})").value(), manifest), JsonError);
}

}  // namespace
}  // namespace sl
