#pragma once
// Find the difference: two copies of one picture side by side, one of three pages drawn at
// random. Three different items of the page vanish from the right copy (alpha 0, keeping their
// place, so the empty spot can still be tapped); tapping either copy of a missing item marks
// both, and the third find wins. Nothing can be lost.
//
// Item layout: every item image carries a Button (disabled until the item is hidden) calling
// CorrectDifferacneClicked with the item's index in its page, and a child 0, the found marker,
// inactive until found. An image's parent is its picture; the picture's parent is the page root.
#include <string>
#include <vector>

#include "game/minigames/MiniGameFrame.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"

namespace game {

// One hideable item: its image in the left and in the right picture.
struct MissingItemDetail {
    std::string id;  // a label for the scene's author
    platform::CompRef<platform::Image> l_Item;
    platform::CompRef<platform::Image> r_Item;

    static void describe(platform::FieldList& f);
};

struct BookPage {
    std::string id;  // a label for the scene's author
    std::vector<MissingItemDetail> hideAbleItems;

    static void describe(platform::FieldList& f);
};

class SpotDifferemce : public platform::Component {
  public:
    static constexpr int kPages = 3;        // the pages a game draws from
    static constexpr int kDifferences = 3;  // items hidden, and found to win

    std::vector<BookPage> pages;
    int random4 = 0;  // the last index drawn
    int correct_diff_count = 0;
    int activePage = 0;
    std::vector<int> generateDifferance;  // hidden items of the active page, in drawing order
    platform::ObjectRef next;             // the win panel
    std::vector<platform::CompRef<platform::ParticleSystem>> winParticles;

    // The item buttons' action: `ind` is the item's index in the active page.
    void CorrectDifferacneClicked(int ind);
    void LoadMain();
    void NextBtnClicked();
    void Retry();
    void ShowAd();
    void PlayWinParticles();
    void GamePlaySettings();

    void onStart() override;

  private:
    void ActiveOnePage();
    void HideItemToCreateDifferance();
    // The active page's item `ind`, or nullptr when there is none.
    const MissingItemDetail* item(int ind) const;

    std::vector<int> found_;  // hidden items already found
    MiniGameFrame frame{*this, "FindDiference"};
};

}  // namespace game
