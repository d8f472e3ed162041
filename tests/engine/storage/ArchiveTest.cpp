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
    EXPECT_THROW(Archive::Write(Crate{.spot = Vec3(NAN)}), JsonError);
}

TEST(Records, RefuseWhatIsNotOfTheirShape) {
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

}  // namespace
}  // namespace sl
