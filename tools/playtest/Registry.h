#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

// Each file of commands/ adds to these tables by defining constants, and is mentioned nowhere else:
//
//     const Command kWait{"wait", "SECONDS", [](Playtest& test, Arguments& args, Json&) { test.Wait(args.Real()); }};

namespace sl {

class Playtest;

/// Fails the command that is running.
[[noreturn]] void FailCommand(const std::string& reason);

/// The words after a command's name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(const std::string& text) : words(text) {}

    bool More();
    std::string Word();
    float Real();
    int Whole();
    /// All that is left, spaces included.
    std::string Rest();
    /// The position of the next word among `choices`.
    int OneOf(std::initializer_list<std::string_view> choices);

private:
    std::istringstream words;
};

template <class T>
class Registered {
public:
    static const std::vector<const T*>& All() { return List(); }

protected:
    Registered() { List().push_back(static_cast<const T*>(this)); }

private:
    static std::vector<const T*>& List() {
        static std::vector<const T*> list;
        return list;
    }
};

/// A name may be two words, as in "bot start" or "stage stocked". `answer` already holds "ok".
struct Command : Registered<Command> {
    using Run = void (*)(Playtest& test, Arguments& args, Json& answer);
    Command(const char* commandName, const char* arguments, Run action)
        : name(commandName), usage(arguments), run(action) {}

    std::string name;
    const char* usage;
    Run run;
};

/// Adds fields to the answer of `state`.
struct StateFields : Registered<StateFields> {
    StateFields(void (*action)(Json& state)) : add(action) {}

    void (*add)(Json& state);
};

/// Something that `check` holds the game to. It calls FailCommand when that is broken.
struct Invariant : Registered<Invariant> {
    Invariant(void (*action)()) : check(action) {}

    void (*check)();
};

/// Runs after every frame, for an invariant that needs a history. Keep that in a System, which ends with the launch.
struct Watcher : Registered<Watcher> {
    Watcher(void (*action)()) : watch(action) {}

    void (*watch)();
};

/// Something that can stand between the start and free movement. `bot start` calls each over and over: it takes one
/// step past its dialog or lesson as a player would, or returns false when that is not up.
struct Hurdle : Registered<Hurdle> {
    Hurdle(bool (*action)(Playtest& test)) : pass(action) {}

    bool (*pass)(Playtest& test);
};

}  // namespace sl
