#pragma once

#include <cstdint>

// A day of the bot's is judged by its outcome too: what the day ended with has to agree with what happened in it.

namespace sl::bot {

class DayBooks {
public:
    /// Opens the books as the day begins.
    DayBooks();
    /// Fails the command where the day's outcome contradicts its journal or its sales.
    void Close();

private:
    int salesBooked, salesMade, unitsSold, unitsTaken, unitsWalkedOut, unitsInBaskets;
};

}  // namespace sl::bot
