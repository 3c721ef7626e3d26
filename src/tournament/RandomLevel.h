#pragma once
// One slot of the random tournament's reveal: draws a row of the mixed table, shows its picture
// while spinning, and settles on a scene that the earlier slots did not take.

#include "engine/engine.h"
#include "engine/ui/ui.h"

#include <string>
#include <vector>

namespace pg {

class RandomLevel : public eng::Behaviour {
 public:
  // Its scene fields and operations, for the module's entry point.
  static void Register(eng::Module& m);
  // The slot fields and operations of every reveal slot type, for its registration.
  template <class T>
  static eng::TypeBuilder<T> Fields(eng::TypeBuilder<T> b) {
    return b.Field("LevelSprite", &RandomLevel::LevelSprite)
        .Field("IsLevel1", &RandomLevel::IsLevel1)
        .Field("IsLevel2", &RandomLevel::IsLevel2)
        .Field("IsLevel3", &RandomLevel::IsLevel3)
        .Field("Level1", &RandomLevel::Level1)
        .Field("Level2", &RandomLevel::Level2)
        .Field("Picture", &RandomLevel::Picture)
        .Field("Caption", &RandomLevel::Caption)
        .Field("Names", &RandomLevel::Names)
        .Field("SpinInterval", &RandomLevel::SpinInterval)
        .Op("GetNewLevel", &RandomLevel::GetNewLevel)
        .Op("Settle", &RandomLevel::Settle);
  }

  // Scene fields.
  std::vector<eng::ArtName> LevelSprite;  // one picture per table row, in table order
  bool IsLevel1 = false, IsLevel2 = false, IsLevel3 = false;
  eng::Ref<eng::GameObject> Level1, Level2;  // the slot objects of slots 1 and 2
  eng::Ref<eng::Image> Picture;              // where the drawn picture shows
  eng::Ref<eng::Text> Caption;               // the drawn game's name, once settled
  // The games' names in the player's language: a group whose children, in table order, carry
  // each row's caption (one child for a table of maps of one game). A map row adds its number.
  eng::Ref<eng::GameObject> Names;
  float SpinInterval = 0.09f;                // seconds per picture while spinning

  // State.
  int LevelNum = 0;
  std::string LevelName;

  void Start() override;
  void Update() override;
  // Delayed call (slots 2 and 3): draws until the scene differs from the earlier slots'.
  void GetNewLevel();
  // Stops the spin and shows the drawn picture (the reveal calls it as each slot opens).
  void Settle();

  // The caption for the drawn scene: its row's name, and its map number for a map row; the
  // scene name when the slot has no names.
  std::string CaptionText() const;

  // Takes draw `levelNum`: shows its picture and sets LevelName from the table; an index
  // outside the table leaves LevelName as it was.
  void ApplyDraw(int levelNum);
  bool settled() const { return settled_; }

  // A scene of the table, drawn again while it is one of `avoid`. Rows whose scene is not in this
  // build are drawn again too, unless the build has fewer than three of the table's scenes.
  static std::string DrawDistinct(bool tanks, const std::vector<std::string>& avoid, int* row = nullptr);

 protected:
  virtual bool Tanks() const { return false; }
  // The child of Names that names table row `row`.
  virtual int NameRow(int row) const { return row; }

 private:
  int Pictures() const;
  std::string SlotName(const eng::Ref<eng::GameObject>& slot) const;
  bool settled_ = false;
  float spin_ = 0;
  int shown_ = 0;
};

}  // namespace pg
