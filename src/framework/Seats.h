#pragma once
// The four seats and the settings keys that tie scenes together.

#include <array>
#include <string_view>

namespace pg {

constexpr int kSeats = 4;
// Player object names, in seat order 0 Red, 1 Blue, 2 Green, 3 Yellow.
inline constexpr std::array<std::string_view, kSeats> kSeatObjectNames{"PlayerRed", "PlayerBlue", "PlayerGreen",
                                                                       "PlayerYellow"};
inline constexpr std::array<std::string_view, kSeats> kSeatColourNames{"Red", "Blue", "Green", "Yellow"};
// Match points of the last tournament match, per seat.
inline constexpr std::array<const char*, kSeats> kNewCountKeys{"RedNewCount", "BlueNewCount", "GreenNewCount",
                                                               "YellowNewCount"};
// Tournament totals, per seat.
inline constexpr std::array<const char*, kSeats> kPlayerCountKeys{"RedPlayerCount", "BluePlayerCount",
                                                                  "GreenPlayerCount", "YellowPlayerCount"};

// Seat of a player object name, or -1 for any other name.
constexpr int SeatOfName(std::string_view name) {
  for (int i = 0; i < kSeats; ++i)
    if (kSeatObjectNames[size_t(i)] == name) return i;
  return -1;
}

namespace keys {
inline constexpr const char* PlayerNumers = "PlayerNumers";  // int: people playing, 1..4
inline constexpr const char* NeedBot = "NeedBot";            // int: 1 = bots fill empty seats
inline constexpr const char* GameMode = "GameMode";          // int: race variant 0 or 1
inline constexpr const char* IsCups = "IsCups";              // int: 1 = a tournament is running
inline constexpr const char* IsBigTournament = "IsBigTournament";
inline constexpr const char* TournamentLevelCount = "TournamentLevelCount";
inline constexpr const char* AudioCheck = "AudioCheck";          // int: 1 = muted
inline constexpr const char* VibrationCheck = "VibrationCheck";  // int: 1 = vibration off
inline constexpr const char* SeatShapesOff = "SeatShapesOff";    // int: 1 = the seats' shapes hidden
inline constexpr const char* Language = "Language";
inline constexpr const char* RateCount = "RateCount";
inline constexpr const char* RandomCount = "RandomCount";
inline constexpr const char* AdsCounter = "AdsCounter";
inline constexpr const char* Tournament = "Tournament";
// The tournament schedule: scene names of rounds 2 to 5.
inline constexpr const char* Level2name = "Level2name";
inline constexpr const char* Level3name = "Level3name";
inline constexpr const char* Level4name = "Level4name";
inline constexpr const char* Level5name = "Level5name";
}  // namespace keys

}  // namespace pg
