#include "TournamentLauncher.h"

#include "RandomLevel.h"
#include "TournamentRules.h"

#include "engine/engine.h"
#include "framework/framework.h"

#include <optional>
#include <sstream>
#include <vector>

namespace pg {
using namespace eng;

namespace {
std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) out.push_back(name);
  if (!list.empty() && list.back() == ',') out.emplace_back();
  return out;
}

// Scenes that frame the matches rather than play one.
bool IsGameScene(const SceneManager& sm, const std::string& name) {
  int at = sm.IndexOf(name);
  return at >= 2 && name != "Intro" && name != "TournamentScene" && name != "TournamentSceneVS";
}

// The scoreboard the match of `scene` goes on to in a tournament ("" for a match played only on
// its own), read off the match controller its file names; nullopt when it names none.
std::optional<std::string> BoardOf(const std::string& scene) {
  Engine* e = Engine::Current();
  if (!e) return std::nullopt;
  std::vector<std::string> errors;
  auto desc = e->assets().LoadSceneDesc(scene, errors);
  if (!desc) return std::nullopt;
  std::vector<const ObjectDesc*> todo;
  for (auto& r : desc->roots) todo.push_back(r.get());
  while (!todo.empty()) {
    const ObjectDesc* o = todo.back();
    todo.pop_back();
    for (const ComponentDesc& c : o->components) {
      if (!c.type || !c.type->create || !c.type->IsA("MatchController")) continue;
      std::unique_ptr<Behaviour> b = c.type->create();
      if (auto* m = dynamic_cast<const MatchController*>(b.get())) return m->ScoreboardScene();
    }
    for (auto& child : o->children) todo.push_back(child.get());
  }
  return std::nullopt;
}

// Why `scene` cannot be a round of this kind of tournament ("" when it can): a two-team game
// scores on the team board, every other game on the seats' board, and some games never join.
std::string MisfitRound(const std::string& scene, bool big) {
  auto board = BoardOf(scene);
  if (!board) return {};
  if (board->empty()) return "is played on its own, never in a tournament";
  const bool teams = *board == "TournamentSceneVS";
  if (big && teams) return "is a two-team game: pick it in vs:";
  if (!big && !teams) return "is not a two-team game: pick it in big:";
  return {};
}

// The keys the menu deletes on creation, except the player answers the caller has just written.
void ClearTournamentKeys() {
  for (auto* k : kPlayerCountKeys) PlayerPrefs::DeleteKey(k);
  for (auto* k : kNewCountKeys) PlayerPrefs::DeleteKey(k);
  PlayerPrefs::DeleteKey(keys::IsBigTournament);
  PlayerPrefs::DeleteKey(keys::TournamentLevelCount);
  PlayerPrefs::DeleteKey(keys::IsCups);
}
}  // namespace

std::string TournamentLauncher::Start(const std::string& kind, std::string& error) {
  std::vector<std::string> rounds;
  bool big = false;
  if (kind == "random" || kind == "tanks") {
    bool tanks = kind == "tanks";
    for (int i = 0; i < 3; ++i) rounds.push_back(RandomLevel::DrawDistinct(tanks, rounds));
  } else if (kind.rfind("big:", 0) == 0 || kind.rfind("vs:", 0) == 0) {
    big = kind[0] == 'b';
    rounds = SplitNames(kind.substr(kind.find(':') + 1));
    size_t want = big ? 5 : 3;
    if (rounds.size() != want) {
      error = "--tournament " + kind.substr(0, kind.find(':')) + ": needs " + std::to_string(want) +
              " scene names separated by commas, got " + std::to_string(rounds.size());
      return {};
    }
    for (auto& r : rounds)
      if (r.empty()) {
        error = "--tournament: an empty scene name in \"" + kind + "\"";
        return {};
      }
  } else {
    error = "--tournament: unknown kind \"" + kind + "\" (random, tanks, big:A,B,C,D,E or vs:A,B,C)";
    return {};
  }
  SceneManager* sm = SceneManager::Current();
  if (!sm || sm->IndexOf(rounds[0]) < 0) {
    error = "--tournament: match 1 \"" + rounds[0] + "\" is not a scene of this build";
    return {};
  }
  // Picked matches are games, as on the menu's pick buttons: a round of the start scene, the menu or
  // a scoreboard would never come back to the scoreboard, nor would a game of the other board.
  if (big || kind.rfind("vs:", 0) == 0)
    for (size_t i = 0; i < rounds.size(); ++i) {
      std::string why = !IsGameScene(*sm, rounds[i])
                            ? std::string("is not a game scene") + (sm->IndexOf(rounds[i]) < 0 ? " of this build" : "")
                            : MisfitRound(rounds[i], big);
      if (!why.empty()) {
        error = "--tournament: match " + std::to_string(i + 1) + " \"" + rounds[i] + "\" " + why;
        return {};
      }
    }
  for (size_t i = 1; i < rounds.size(); ++i)
    if (sm->IndexOf(rounds[i]) < 0)
      Log::Warn("tournament", "match " + std::to_string(i + 1) + " \"" + rounds[i] +
                                  "\" is not a scene of this build; the tournament will end before it");
  ClearTournamentKeys();
  for (size_t i = 1; i < rounds.size(); ++i)
    PlayerPrefs::SetString(TournamentRules::ScheduleKey(int(i) + 1), rounds[i]);
  if (big) PlayerPrefs::SetInt(keys::IsBigTournament, 1);
  PlayerPrefs::SetInt(keys::IsCups, 1);
  return rounds[0];
}

}  // namespace pg
