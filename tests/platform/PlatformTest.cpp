/*
 * Tests the services under the game against real files, a local server and real programs:
 * configuration, journals, run records, remote values, web requests and the shell. Many answers
 * arrive by callback while the scene's frames run, so the tests hand an Answer to the service and
 * then await it. Temporary folders and servers are made before the scene or journal that uses
 * them, and so outlive it. Where something must reach the disk, the writer is settled or destroyed
 * before the file is read.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/builtin/Journal.h"
#include "platform/builtin/JournalServices.h"
#include "platform/desktop/DesktopShell.h"
#include "support/ConfigFile.h"
#include "support/LoopbackServer.h"
#include "support/TestScene.h"

namespace sl {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Keeps what a service answers.
template <class T>
struct Answer : Object {
    std::optional<T> value;

    // Lets an Answer be passed wherever a service wants a callback. The callback writes into this
    // object, which therefore has to stay where it is until the answer has come.
    operator Callback<T>() {
        return {*this, [this](T answered) { value = std::move(answered); }};
    }
    // Sleeps in real time, so that servers and programs can work, and runs a frame each time, so
    // that the answer can be delivered. It gives up after 20000 tries, at least 20 seconds, and
    // value() then throws and fails the test. The exchange empties the Answer, so it can be
    // awaited again for the next request.
    T Await(TestScene& scene) {
        for (int tries = 0; !value && tries < 20000; ++tries) {
            std::this_thread::sleep_for(1ms);
            scene.Frames();
        }
        return std::exchange(value, {}).value();
    }
};

TEST(Config, AnOverrideChangesOnlyItsOwnKeys) {
    Config config{
        .connectivityUrl = "http://a/", .reviewUrl = "http://b/", .attributionTokens = {{"x", "1"}, {"y", "2"}}};
    // The number 4711 is taken as text, null empties the review address, and the tokens are merged
    // key by key: y becomes 3 and x stays. The temporary file lasts until the end of this
    // statement, long enough for Overlay to read it.
    config.Overlay(ConfigFile(R"({"cheatPasscode": 4711, "reviewUrl": null, "attributionTokens": {"y": "3"}})").Path());
    EXPECT_EQ(config.cheatPasscode, "4711");
    EXPECT_EQ(config.connectivityUrl, "http://a/");
    EXPECT_EQ(config.reviewUrl, "");
    EXPECT_EQ(config.attributionTokens, (std::map<std::string, std::string>{{"x", "1"}, {"y", "3"}}));
}

TEST(Config, ABadFileStopsTheStartWithItsNameAndThePlace) {
    // Each text is wrong in its own way: a missing colon, a list where text belongs, a misspelt
    // key, and a list instead of an object. The message must name the file as well as the line,
    // key or kind that is at fault.
    const struct {
        const char *text, *place;
    } cases[] = {
        {"{\n\"reviewUrl\" \"x\"}", "line 2"},
        {R"({"reviewUrl": ["x"]})", "reviewUrl"},
        {R"({"reveiwUrl": "x"})", "reveiwUrl"},
        {"[]", "object"},
    };
    for (const auto& c : cases) {
        const ConfigFile file(c.text);
        EXPECT_THAT([&] { Config().Overlay(file.Path()); },
                    ThrowsMessage<StartupError>(AllOf(HasSubstr(file.Path().string()), HasSubstr(c.place))));
    }
}

TEST(Journal, StaysWithinItsCapAndKeepsTheNewestLines) {
    const TemporaryFolder folder;
    const std::string filler(Journal::kMostBytes / 10, 'x');
    // Each launch opens the journal anew and adds a tenth of the cap, so 35 launches write about
    // three and a half caps. At most two may remain on disk, and the last line must be number 34.
    for (int launch = 0; launch < 35; ++launch) {
        Journal(folder.Path(), "log").Append(Json::Array().Push(launch).Push(filler));
    }
    uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LE(total, 2 * Journal::kMostBytes);
    EXPECT_EQ(Journal(folder.Path(), "log").Take().back().Items()[0].Int(), 34);
}

TEST(Journal, MakesRoomWithItsOlderHalfAndASpareOnesLines) {
    const TemporaryFolder folder;
    const auto size = [&](const char* name) { return std::filesystem::file_size(folder.Path() / name); };
    Journal kept(folder.Path(), "kept"), spare(folder.Path(), "spare", true);
    // Four lines of a third each come to more than the cap, so both journals have to start an
    // older half.
    const std::string filler(Journal::kMostBytes / 3, 'x');
    for (int line = 0; line < 4; ++line) {
        kept.Append(Json(filler));
        spare.Append(Json(filler));
    }
    Journal::Settle();
    ASSERT_TRUE(exists(folder.Path() / "kept.old"));
    const uintmax_t keptBytes = size("kept");
    // Making room drops the older half of both journals. Beyond that, the ordinary one keeps its
    // current lines, while the spare one is emptied.
    Journal::MakeRoom();
    EXPECT_FALSE(exists(folder.Path() / "kept.old") || exists(folder.Path() / "spare.old"));
    EXPECT_EQ(size("kept"), keptBytes);
    EXPECT_EQ(size("spare"), 0u);
    // Emptied, a journal has its whole cap to fill again before it starts another half.
    spare.Append(Json("after"));
    for (int line = 0; line < 2; ++line) spare.Append(Json(filler));
    Journal::Settle();
    EXPECT_FALSE(exists(folder.Path() / "spare.old"));
    EXPECT_EQ(spare.Take().front().String(), "after");
}

TEST(Journal, WritesAnalyticsLinesAsTheJsonLibraryWould) {
    const TemporaryFolder folder;
    // Covers quotes, backslashes, control characters, text beyond ASCII, a byte that is not valid
    // UTF-8, very large and repeating numbers, and NaN, which JSON cannot express.
    const std::vector<std::pair<std::string, double>> cases{
        {"plain", 3},        {"say \"hi\" \\ back", 12.5}, {"line\nand\ttab\x01\x1f", -0.1},
        {"caf\u00e9", 1e20}, {"bad \xff byte", 1.0 / 3},   {"", NAN},
    };
    std::vector<std::string> events, properties;
    {
        Mailbox mailbox;
        // The inner scope ends the analytics and then the mailbox before the files are read, so no
        // line is still waiting to be written.
        JournalAnalytics analytics(folder.Path(), mailbox);
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto& [text, number] = cases[i];
            analytics.LogEvent(text, {{"text", text}, {"number", number}});
            const Json params = Json::Object().Set("text", text).Set("number", number);
            events.push_back(Json::Object().Set("event", text).Set("params", params).Dump());
            const std::string property = "p" + std::to_string(i);
            analytics.SetUserProperty(property, text);
            analytics.SetUserProperty(property, text);
            properties.push_back(Json::Object().Set(property, text).Dump());
        }
    }
    const auto lines = [&](const char* name) {
        std::vector<std::string> read;
        std::ifstream file(folder.Path() / name);
        // Reading line by line also shows that a newline inside a text was escaped; written raw,
        // it would split one event into two lines.
        for (std::string line; std::getline(file, line);) read.push_back(line);
        return read;
    };
    EXPECT_EQ(lines("analytics.jsonl"), events);
    EXPECT_EQ(lines("user_properties.jsonl"), properties) << "a property written again unchanged adds no line";
}

TEST(Installation, KeepsItsIdentifiersAndRecordsOnlyTheRunsThatDied) {
    const TemporaryFolder folder, died;
    std::string deviceId;
    {
        TestScene scene;
        Host().KeepRecordsIn(folder.Path());
        deviceId = Host().identifiers->DeviceId();
        // What a killed process would have left on the disk.
        copy(folder.Path(), died.Path());
    }
    // The first folder was closed in order and reports nothing. The copy was taken while its scene
    // still ran, so it reports one death, and only once: the run that reads it ends in order, and
    // the next finds 0.
    for (const auto& [path, expected] : {std::pair{folder.Path(), 0u}, {died.Path(), 1u}, {died.Path(), 0u}}) {
        TestScene scene;
        Host().KeepRecordsIn(path);
        EXPECT_EQ(Host().identifiers->DeviceId(), deviceId);
        Answer<std::vector<ExitRecord>> records;
        Host().exitRecords->Fetch(records);
        EXPECT_EQ(records.Await(scene).size(), expected);
    }
}

TEST(RemoteConfig, ABadAnswerLeavesTheDefaultsInForce) {
    const struct {
        const char* what;
        std::string body;
        int status;
        // Fetching and using a value are judged apart: with the wrong type the fetch succeeds, but
        // the text "75" does not serve as a number and the default of 40 stays.
        bool succeeds;
        double expected;
    } cases[] = {
        {"good", R"({"startCash": 75})", 200, true, 75},
        {"wrong type", R"({"startCash": "75"})", 200, true, 40},
        {"error", R"({"startCash": 75})", 500, false, 40},
        {"not JSON", "<html>", 200, false, 40},
        {"not an object", "[75]", 200, false, 40},
        {"deep", std::string(30000, '[') + std::string(30000, ']'), 200, false, 40},
        {"huge", R"({"startCash": 75})" + std::string(4 << 20, ' '), 200, false, 40},
        {"slow", "", LoopbackServer::kSilent, false, 40},
        {"no scheme", R"({"startCash": 75})", 200, false, 40},
    };
    // The huge body holds a good object followed by 4 MiB of spaces, so it is refused for its size
    // and not its content. The silent server never answers, so the fetch has to give up by itself
    // before Await does.
    for (const auto& c : cases) {
        const LoopbackServer server(c.body, c.status);
        TestScene scene;
        const std::string& url = server.Url();
        Host().config.remoteConfigUrl = c.what == std::string("no scheme") ? url.substr(strlen("http://")) : url;
        RemoteConfig& service = *Host().remoteConfig;
        service.SetDefaults({{"startCash", 40.0}});
        Answer<RemoteConfig::FetchResult> result;
        service.Fetch(result);
        EXPECT_EQ(result.Await(scene).succeeded, c.succeeds) << c.what;
        // Called after failed fetches too, where it must leave the defaults as they are.
        service.Activate();
        EXPECT_EQ(service.GetNumber("startCash"), c.expected) << c.what;
    }
}

TEST(Http, AnswersAHeadRequestByTheServerTheDeviceAndTheScheme) {
    const LoopbackServer up(""), missing("", 404);
    const struct {
        std::string url;
        bool reachable;
        int status;
    } cases[] = {
        {up.Url(), true, 200},
        {missing.Url(), true, 404},
        {up.Url(), false, 0},
        {"", true, 200},
        {"", false, 0},
        {"file:///etc/hosts", true, 0},
        {up.Url().substr(strlen("http://")), true, 0},
        {"5", true, 0},
    };
    TestScene scene;
    // Status 0 means that no answer came, and only then is there an error text; a 404 is still an
    // answer. An empty address asks nothing but whether the device is reachable, giving 200 or 0.
    // An unreachable device gives 0 even though the server is up.
    for (const auto& c : cases) {
        Host().device.reachable = c.reachable;
        Answer<HttpResponse> answer;
        Host().http->Head(c.url, 5, answer);
        const HttpResponse response = answer.Await(scene);
        EXPECT_EQ(response.status, c.status) << c.url;
        EXPECT_EQ(response.error.empty(), c.status != 0) << c.url;
    }
}

TEST(Http, ARequestInFlightHoldsUpNeitherAFrameNorTheQuit) {
    const LoopbackServer server("", LoopbackServer::kSilent);
    const auto start = std::chrono::steady_clock::now();
    {
        TestScene scene;
        // The server never answers and the request may take 600 seconds. If the frames or the end
        // of the scene waited for it, the test would run far past the 60 seconds allowed below.
        Host().http->Get(server.Url(), 600, {});
        scene.Frames(10);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
}

TEST(Shell, OpensWebAddressesOnly) {
    TestScene scene;
    for (const std::string url : {"", "file:///etc/hosts", "--help", "https://example.org/terms"}) {
        // A new shell for each address, so that no toast or address is left over from the one
        // before.
        InGameShell shell(Host().mainThread);
        shell.OpenUrl(url);
        EXPECT_EQ(shell.lastToast.empty(), url.starts_with("https")) << url;
        EXPECT_EQ(shell.lastUrl.empty(), !url.starts_with("https")) << url;
    }
}

TEST(Shell, PicksAFileWithTheDesktopsDialogOrSaysThatThereIsNone) {
    const TemporaryFolder programs;
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string usualPath = std::getenv("PATH");
    // With only an empty folder to search, no dialog program installed on the machine can be
    // found.
    setenv("PATH", programs.Path().c_str(), 1);
    TestScene scene;
    DesktopShell shell(Host().mainThread);
    Answer<std::filesystem::path> picked;

    shell.PickFile(picked);
    EXPECT_EQ(picked.Await(scene), "");
    EXPECT_THAT(shell.lastToast, HasSubstr("zenity"));

    // The temporary stream closes the file at the end of the statement, as a program still open
    // for writing cannot be started. The script needs nothing from PATH: its shell is given in
    // full and echo is built in. The quotes keep $b as it is, and the newline that echo adds must
    // not end up in the answer.
    std::ofstream(programs.Path() / "kdialog") << "#!/bin/sh\necho '/music/a $b.mp3'\n";
    permissions(programs.Path() / "kdialog", std::filesystem::perms::owner_all);
    shell.PickFile(picked);
    EXPECT_EQ(picked.Await(scene), "/music/a $b.mp3");
    // PATH belongs to the whole process, so later tests would otherwise search the temporary
    // folder.
    setenv("PATH", usualPath.c_str(), 1);
}

}  // namespace
}  // namespace sl
